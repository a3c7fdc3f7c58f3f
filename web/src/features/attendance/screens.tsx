import type { ComponentType } from 'react'
import { RoleRules as R } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { lazyArea, shownInside } from '../../platform/routing/lazyArea.ts'
import { rolesOf as roles, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'

const area = lazyArea(() => import('./attendanceArea.ts'))
const AttendanceScreen = area((module) => module.AttendanceScreen)

// Daily attendance, shift assignments, exemptions and work-free days; the
// exemptions are payroll inputs, drawn by payroll's screen that `app/` hands in.
export const attendanceScreens = ({ exemptions }: { exemptions: ComponentType }): readonly ScreenDeclaration[] => [
  {
    path: '/operations/attendance/*',
    screen: function AttendanceRoute() {
      const { hasRole } = useAuth()
      return <AttendanceScreen hasRole={(role) => hasRole(role)} Exemptions={exemptions} />
    },
    guard: roles(R.attendance),
  },
]

// The attendance-groups tab of the payroll management page.
export const attendanceGroupsTab = {
  key: 'attendance-groups',
  label: 'Attendance groups',
  path: 'attendance-groups',
  roles: [43],
  Body: shownInside(area((module) => module.AttendanceGroupsTab)),
} as const
