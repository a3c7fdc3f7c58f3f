import { RoleRules as R } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { lazyArea, shownInside } from '../../platform/routing/lazyArea.ts'
import { rolesOf as roles, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import type { SettingsPanelDeclaration } from '../../platform/settings/settingsSection.ts'
import type { PayrollManagementTab } from './managementTab.ts'

const area = lazyArea(() => import('./payrollArea.ts'))
const PayrollScreen = area((module) => module.PayrollScreen)
const ManageScreen = area((module) => module.ManageScreen)
const LoansScreen = area((module) => module.LoansScreen)

// Payroll, staff loans and payroll management; `managementTabs` are other
// areas' tabs of the management page.
export function payrollScreens({ managementTabs = [] }: { managementTabs?: readonly PayrollManagementTab[] } = {}): ScreenDeclaration[] {
  const PayrollRoute = () => {
    const { hasRole } = useAuth()
    return <PayrollScreen hasRole={(role) => hasRole(role)} />
  }
  return [
    // The page routes a run's details itself: they belong to the runs tab and open only to its roles.
    { path: '/operations/payroll/*', screen: PayrollRoute, guard: roles(R.payroll) },
    {
      path: '/operations/staffloans/loans',
      screen: function StaffLoansRoute() {
        const { hasRole } = useAuth()
        return <LoansScreen hasRole={(role) => hasRole(role)} />
      },
      guard: roles(R.staffLoans),
    },
    {
      path: '/administrative/payroll/manage/*',
      screen: function PayrollManageRoute() {
        const { hasRole } = useAuth()
        return <ManageScreen otherTabs={managementTabs} hasRole={(role) => hasRole(role)} />
      },
      guard: roles(R.payrollManagement),
    },
  ]
}

// The payroll tax configuration, a panel of the settings page's Payroll section.
export const payrollTaxSettingsPanel: SettingsPanelDeclaration = {
  id: 'payroll-tax',
  section: 'Payroll',
  audience: 'administrators',
  content: shownInside(area((module) => module.TaxConfigurationPanel)),
}

// The payroll-input screen fixed to attendance exemptions, the attendance page's Exemptions tab.
export const payrollExemptionsTab = shownInside(area((module) => module.ExemptionsTab))
