// The dashboard area's parts, fetched together.
export { DashboardScreen } from './DashboardScreen.tsx'
