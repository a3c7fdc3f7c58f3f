// The staff area's screens, fetched together.
export { StaffScreen } from './StaffScreen.tsx'
export { StaffLogsScreen } from './StaffLogsScreen.tsx'
export { InfractionsScreen } from './InfractionsScreen.tsx'
export { DriverJobsScreen } from './DriverJobsScreen.tsx'
