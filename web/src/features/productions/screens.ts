import { screensAt as each, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

// Product formulas and production batches; the placeholder until built.
export const productionScreens: readonly ScreenDeclaration[] = [
  ...each(['/administrative/productions/productformulas', '/operations/productions/productions'], Later),
]
