// The pending approval sessions, fresh for 30 s.
export const pendingApprovalsKey = ['approvals', 'pending'] as const
