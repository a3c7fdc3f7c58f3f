import { meetsRule, RoleRules } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { DeviceManagementScreen } from './DeviceManagementScreen.tsx'

export const deviceScreens: readonly ScreenDeclaration[] = [
  {
    path: '/administrative/devices/managedevices',
    screen: function DevicesRoute() {
      const { hasRole } = useAuth()
      return <DeviceManagementScreen canDeregister={meetsRule(RoleRules.deviceDeregistration, hasRole)} />
    },
  },
]

export const deviceJourneyScreens = {
  devices: () => <DeviceManagementScreen canDeregister />,
}
