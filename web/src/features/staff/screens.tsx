import { RoleRules as R } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { rolesOf as roles, type Guard, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import type { StaffDetailPanel } from './staffDetailPanel.ts'
import { staffPaths } from './staffPaths.ts'
import { StaffRoles, staffRightsOf } from './staffRights.ts'

const area = lazyArea(() => import('./staffArea.ts'))
const StaffScreen = area((module) => module.StaffScreen)
const StaffLogsScreen = area((module) => module.StaffLogsScreen)
const InfractionsScreen = area((module) => module.InfractionsScreen)
const DriverJobsScreen = area((module) => module.DriverJobsScreen)

// Staff records, logs, infractions and driver jobs; `detailPanel` is the
// panel another area adds to a staff member's details.
export function staffScreens({ detailPanel }: { detailPanel?: StaffDetailPanel } = {}): ScreenDeclaration[] {
  const StaffRoute = () => {
    const { user, hasRole } = useAuth()
    const rights = staffRightsOf(hasRole, user?.username ?? '', BusinessContext.getCapabilities().allowsPasswordChanges)
    return <StaffScreen rights={rights} detailPanel={detailPanel} />
  }
  const at = (path: string, guard: Guard): ScreenDeclaration => ({ path: `${staffPaths.list}${path}`, screen: StaffRoute, guard })
  return [
    // A record's own pages (details, edit, create, a user group) are the page's
    // own routes, each open only to those who may open the tab that lists it.
    at('/*', { roles: [...new Set([...StaffRoles.staff, ...StaffRoles.designations, ...StaffRoles.userGroups])], admin: true }),
    { path: '/operations/staff/logs', screen: StaffLogsScreen, guard: roles(R.staffLogs) },
    { path: '/operations/staff/infractions', screen: InfractionsScreen, guard: roles(R.staffInfractions) },
    { path: '/operations/staff/driverjobs', screen: DriverJobsScreen, guard: roles(R.driverJobs) },
  ]
}
