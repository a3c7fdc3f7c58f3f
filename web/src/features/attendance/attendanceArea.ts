// The attendance area's screens, fetched together.
export { AttendanceScreen } from './AttendanceScreen.tsx'
export { AttendanceGroupsTab } from './groups/AttendanceGroupsTab.tsx'
