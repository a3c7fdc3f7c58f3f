import { RoleRules as R } from '../../platform/auth/roles.ts'
import { rolesOf as roles, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

// Payroll, staff loans and payroll management; the placeholder until built.
export const payrollScreens: readonly ScreenDeclaration[] = [
  { path: '/operations/payroll/*', screen: Later, guard: roles(R.payroll) },
  { path: '/operations/staffloans/loans', screen: Later, guard: roles(R.staffLoans) },
  { path: '/administrative/payroll/manage/*', screen: Later, guard: roles(R.payrollManagement) },
]
