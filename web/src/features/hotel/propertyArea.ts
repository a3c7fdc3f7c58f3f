export { RoomManagementScreen } from './property/RoomManagementScreen.tsx'
