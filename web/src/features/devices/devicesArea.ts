// The devices area's parts, fetched together.
export { DeviceManagementScreen } from './DeviceManagementScreen.tsx'
