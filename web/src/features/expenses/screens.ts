import { screensAt as each, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

// Expenses and their categories; the placeholder until built.
export const expenseScreens: readonly ScreenDeclaration[] = [
  ...each(['/operations/expenses/expenses', '/operations/expenses/manage', '/operations/expenses/pending', '/operations/expenses/categories'], Later),
]
