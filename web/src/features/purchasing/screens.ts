import { type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

// Purchases and their postings; the placeholder until built.
export const purchasingScreens: readonly ScreenDeclaration[] = [
  { path: '/operations/stocks/posting/*', screen: Later },
]
