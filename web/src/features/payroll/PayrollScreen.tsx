import { Navigate, Route, Routes, useParams } from 'react-router-dom'
import { hasAnyRole, RoleRules } from '../../platform/auth/roles.ts'
import { PathTabs, type PathTab } from '../../kit/PathTabs.tsx'
import { AdjustmentsTab } from './inputs/PayrollInputsTab.tsx'
import { RunDetails } from './runs/RunDetails.tsx'
import { PayrollBase, runsPath } from './runs/runPaths.ts'
import { RunsTab } from './runs/RunsTab.tsx'
import './payroll.css'

function RunRoute({ hasRole }: { hasRole: (role: number) => boolean }) {
  const id = Number(useParams().id)
  return Number.isInteger(id) && id > 0 ? <RunDetails payrollId={id} hasRole={hasRole} /> : <Navigate to={runsPath} replace />
}

// The payroll page: its runs with one run's details under them, and the adjustments.
export function PayrollScreen({ hasRole }: { hasRole: (role: number) => boolean }) {
  const tabs: PathTab[] = [
    { key: 'runs', label: 'Payrolls', path: 'runs', allowed: hasAnyRole(hasRole, RoleRules.payrollRuns) },
    { key: 'adjustments', label: 'Adjustments', path: 'adjustments', allowed: hasAnyRole(hasRole, RoleRules.payrollAdjustments) },
  ]
  return (
    <div className="payroll-page">
      <PathTabs base={PayrollBase} tabs={tabs} fallback="/operations" label="Payroll sections">
        {(tab) =>
          tab?.key === 'adjustments' ? (
            <AdjustmentsTab />
          ) : tab ? (
            <RunsTab canGenerate />
          ) : (
            <Routes>
              <Route path="runs/:id" element={<RunRoute hasRole={hasRole} />} />
              <Route path="*" element={<Navigate to={runsPath} replace />} />
            </Routes>
          )
        }
      </PathTabs>
    </div>
  )
}
