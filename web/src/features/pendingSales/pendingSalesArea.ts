// The pending sales area's parts, fetched together.
export { PendingSalesScreen } from './PendingSalesScreen.tsx'
