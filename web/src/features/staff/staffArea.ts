// The staff area's screens, fetched together.
export { StaffScreen } from './StaffScreen.tsx'
