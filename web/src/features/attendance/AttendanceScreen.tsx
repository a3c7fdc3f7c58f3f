import type { ComponentType } from 'react'
import { hasAnyRole, RoleRules } from '../../platform/auth/roles.ts'
import { Navigate } from 'react-router-dom'
import { PathTabs, type PathTab } from '../../kit/PathTabs.tsx'
import { AttendanceBase } from './attendancePaths.ts'
import { AttendanceTab } from './daily/AttendanceTab.tsx'
import { FreeDaysTab } from './freeDays/FreeDaysTab.tsx'
import { ShiftAssignmentsTab } from './shifts/ShiftAssignmentsTab.tsx'
import './attendance.css'

type TabKey = 'manage' | 'shifts' | 'exemptions' | 'free-days'

const Bodies: Record<Exclude<TabKey, 'exemptions'>, () => React.JSX.Element> = {
  manage: AttendanceTab,
  shifts: ShiftAssignmentsTab,
  'free-days': FreeDaysTab,
}

// The attendance page: daily attendance and its logs, shifts, exemptions and
// work-free days, each tab shown to the roles that may open it.
// `Exemptions` is the payroll-input screen fixed to exemptions.
export function AttendanceScreen({ hasRole, Exemptions }: { hasRole: (role: number) => boolean; Exemptions: ComponentType }) {
  const tabs: (PathTab & { key: TabKey })[] = [
    { key: 'manage', label: 'Attendance', path: 'manage', allowed: hasAnyRole(hasRole, RoleRules.attendanceRecords) },
    { key: 'shifts', label: 'Shift assignments', path: 'shifts', allowed: hasAnyRole(hasRole, RoleRules.shiftAssignments) },
    { key: 'exemptions', label: 'Exemptions', path: 'exemptions', allowed: hasAnyRole(hasRole, RoleRules.attendanceExemptions) },
    { key: 'free-days', label: 'Work-free days', path: 'free-days', allowed: hasAnyRole(hasRole, RoleRules.workFreeDays) },
  ]
  const first = tabs.find((tab) => tab.allowed)
  return (
    <div className="attendance-page">
      <PathTabs base={AttendanceBase} tabs={tabs} fallback="/operations" label="Attendance sections">
        {(tab) => {
          if (tab?.key === 'exemptions') return <Exemptions />
          if (tab) {
            const Body = Bodies[tab.key]
            return <Body />
          }
          return <Navigate to={`${AttendanceBase}/${first?.path ?? ''}`} replace />
        }}
      </PathTabs>
    </div>
  )
}
