// The approvals area's parts, fetched together.
export { PendingApprovalsScreen } from './PendingApprovalsScreen.tsx'
