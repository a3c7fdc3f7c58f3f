import { useAuth } from '../../platform/auth/useAuth.ts'
import { meetsRule, RoleRules } from '../../platform/auth/roles.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { screensAt, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import type { ExpenseRights } from './ExpensesScreen.tsx'

const area = lazyArea(() => import('./expensesArea.ts'))
const ExpensesScreen = area((module) => module.ExpensesScreen)

// An administrator holds every expense right.
function useExpenseRights(): ExpenseRights {
  const { hasRole, isAdmin } = useAuth()
  const admin = isAdmin()
  return {
    enter: admin || meetsRule(RoleRules.expenseEntry, hasRole),
    categories: admin || meetsRule(RoleRules.expenseCategories, hasRole),
    authorise: admin || meetsRule(RoleRules.expenseApproval, hasRole),
  }
}

export const expenseScreens: readonly ScreenDeclaration[] = [
  ...screensAt(['/operations/expenses/expenses', '/operations/expenses/manage', '/operations/expenses/pending'], function ExpensesRoute() {
    return <ExpensesScreen rights={useExpenseRights()} />
  }),
  ...screensAt(['/operations/expenses/categories'], function ExpenseCategoriesRoute() {
    return <ExpensesScreen rights={useExpenseRights()} initialTab="categories" />
  }),
]
