import { DeviceManagementScreen } from './DeviceManagementScreen.tsx'

export const deviceJourneyScreens = {
  devices: () => <DeviceManagementScreen canDeregister />,
}
