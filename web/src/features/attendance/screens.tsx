import { RoleRules as R } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { rolesOf as roles, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'

const area = lazyArea(() => import('./attendanceArea.ts'))
const AttendanceScreen = area((module) => module.AttendanceScreen)

// Daily attendance, shift assignments, exemptions and work-free days.
export const attendanceScreens: readonly ScreenDeclaration[] = [
  {
    path: '/operations/attendance/*',
    screen: function AttendanceRoute() {
      const { hasRole } = useAuth()
      return <AttendanceScreen hasRole={(role) => hasRole(role)} />
    },
    guard: roles(R.attendance),
  },
]
