import { Navigate } from 'react-router-dom'
import { PathTabs, type PathTab } from '../../../kit/PathTabs.tsx'
import { MastersTab } from '../masters/MastersTab.tsx'
import { PayrollBanks, PensionManagers, type MasterKind } from '../masters/payrollMasters.ts'
import '../payroll.css'

const ManageBase = '/administrative/payroll/manage'

interface ManageTab extends PathTab {
  kind: MasterKind
}

// "Payroll & Attendance": the payroll masters, each tab for its own role.
export function ManageScreen({ hasRole }: { hasRole: (role: number) => boolean }) {
  const tabs: ManageTab[] = [
    { key: 'banks', label: 'Payroll banks', path: 'banks', allowed: hasRole(42), kind: PayrollBanks },
    { key: 'pension-managers', label: 'Pension managers', path: 'pension-managers', allowed: hasRole(257), kind: PensionManagers },
  ]
  const first = tabs.find((tab) => tab.allowed)
  return (
    <div className="payroll-page">
      <h1 className="payroll-heading">Payroll &amp; Attendance</h1>
      <PathTabs base={ManageBase} tabs={tabs} fallback="/" label="Payroll and attendance sections">
        {(tab) => (tab ? <MastersTab key={tab.key} kind={tab.kind} /> : <Navigate to={`${ManageBase}/${first?.path ?? ''}`} replace />)}
      </PathTabs>
    </div>
  )
}
