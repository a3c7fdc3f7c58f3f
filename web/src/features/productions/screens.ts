import { lazyArea } from '../../platform/routing/lazyArea.ts'
import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'

const productions = lazyArea(() => import('./productionsArea.ts'))

// Product formulas and production batches.
export const productionScreens: readonly ScreenDeclaration[] = [
  { path: '/administrative/productions/productformulas', screen: productions((area) => area.ProductFormulasScreen) },
  { path: '/operations/productions/productions', screen: productions((area) => area.ProductionsScreen) },
]
