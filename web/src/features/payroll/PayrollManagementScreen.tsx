import { useLocation } from 'react-router-dom'
import { hasAnyRole } from '../../platform/auth/roles.ts'
import { PathTabs } from '../../kit/PathTabs.tsx'
import { PlaceholderPage } from '../../shared/menu/PlaceholderPage.tsx'
import type { PayrollManagementTab } from './managementTab.ts'

export const PayrollManagementBase = '/administrative/payroll/manage'

// The "Payroll & Attendance" page. Only the tabs handed in exist yet; any
// other address under the page is later work and shows the placeholder.
export function PayrollManagementScreen({ tabs, hasRole }: { tabs: readonly PayrollManagementTab[]; hasRole: (role: number) => boolean }) {
  const { pathname } = useLocation()
  const named = tabs.some((tab) => pathname.replace(/\/+$/, '') === `${PayrollManagementBase}/${tab.path}`)
  if (!named) return <PlaceholderPage />
  const permitted = tabs.map((tab) => ({ ...tab, allowed: hasAnyRole(hasRole, tab.roles) }))
  return (
    <div className="payroll-page">
      <PathTabs base={PayrollManagementBase} tabs={permitted} fallback="/operations" label="Payroll & Attendance sections">
        {(tab) => (tab ? <tab.Body /> : null)}
      </PathTabs>
    </div>
  )
}
