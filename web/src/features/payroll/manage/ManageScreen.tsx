import type { ReactElement } from 'react'
import { Navigate } from 'react-router-dom'
import { hasAnyRole, RoleRules } from '../../../platform/auth/roles.ts'
import { PathTabs, type PathTab } from '../../../kit/PathTabs.tsx'
import { PayrollStaffTab } from '../enrolment/PayrollStaffTab.tsx'
import { MastersTab } from '../masters/MastersTab.tsx'
import { PayrollBanks, PensionManagers } from '../masters/payrollMasters.ts'
import type { PayrollManagementTab } from '../managementTab.ts'
import '../payroll.css'

const ManageBase = '/administrative/payroll/manage'

interface ManageTab extends PathTab {
  Body: () => ReactElement | null
}

const BanksTab = () => <MastersTab kind={PayrollBanks} />
const ManagersTab = () => <MastersTab kind={PensionManagers} />

// "Payroll & Attendance": the enrolled staff and the payroll masters, each tab
// for its own role, then the tabs other areas draw (attendance groups).
export function ManageScreen({ otherTabs, hasRole }: { otherTabs: readonly PayrollManagementTab[]; hasRole: (role: number) => boolean }) {
  const tabs: ManageTab[] = [
    { key: 'staff', label: 'Payroll staff', path: '', allowed: hasAnyRole(hasRole, RoleRules.payrollStaff), Body: PayrollStaffTab },
    { key: 'banks', label: 'Payroll banks', path: 'banks', allowed: hasAnyRole(hasRole, RoleRules.payrollBanks), Body: BanksTab },
    { key: 'pension-managers', label: 'Pension managers', path: 'pension-managers', allowed: hasAnyRole(hasRole, RoleRules.pensionManagers), Body: ManagersTab },
    ...otherTabs.map(({ key, label, path, roles, Body }) => ({ key, label, path, allowed: hasAnyRole(hasRole, roles), Body: () => <Body /> })),
  ]
  return (
    <div className="payroll-page">
      <h1 className="payroll-heading">Payroll &amp; Attendance</h1>
      <PathTabs base={ManageBase} tabs={tabs} fallback="/" label="Payroll and attendance sections">
        {(tab) => (tab ? <tab.Body key={tab.key} /> : <Navigate to={ManageBase} replace />)}
      </PathTabs>
    </div>
  )
}
