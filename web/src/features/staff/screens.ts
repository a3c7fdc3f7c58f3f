import { RoleRules as R } from '../../platform/auth/roles.ts'
import { rolesOf as roles, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

// Staff records, logs, infractions, driver jobs and attendance; the placeholder until built.
export const staffScreens: readonly ScreenDeclaration[] = [
  { path: '/administrative/staff/manage/*', screen: Later },
  { path: '/operations/staff/logs', screen: Later, guard: roles(R.staffLogs) },
  { path: '/operations/staff/infractions', screen: Later, guard: roles(R.staffInfractions) },
  { path: '/operations/staff/driverjobs', screen: Later, guard: roles(R.driverJobs) },
  { path: '/operations/attendance/*', screen: Later, guard: roles(R.attendance) },
]
