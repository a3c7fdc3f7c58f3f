import { meetsRule, RoleRules } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'

const devices = lazyArea(() => import('./devicesArea.ts'))
const DeviceManagementScreen = devices((area) => area.DeviceManagementScreen)

export const deviceScreens: readonly ScreenDeclaration[] = [
  {
    path: '/administrative/devices/managedevices',
    screen: function DevicesRoute() {
      const { hasRole } = useAuth()
      return <DeviceManagementScreen canDeregister={meetsRule(RoleRules.deviceDeregistration, hasRole)} />
    },
  },
]
