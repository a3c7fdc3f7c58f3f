import { goneReadBack, useWrite } from '../attemptKeys/index.ts'
import { ApprovalService, ResolveApproval } from './approvalService.ts'
import { SessionStatus } from './approvalTypes.ts'

export interface Resolution {
  sessionId: string
  approved: boolean
}

// Still pending: the resolve has not landed. Resolved as asked: it has. Any
// other status (resolved the other way, expired) tells nothing of this one.
const stillPending = async ({ sessionId, approved }: Resolution, signal: AbortSignal): Promise<boolean | null> => {
  const { status } = await ApprovalService.getSession(sessionId, signal)
  if (status === SessionStatus.pending) return true
  return status === (approved ? SessionStatus.approved : SessionStatus.rejected) ? false : null
}

// One session's approval or rejection. After no answer the session is read:
// a resolve is never sent again while it may have landed.
export function useResolution(sessionId: string, reload: () => Promise<unknown>) {
  return useWrite<Resolution, unknown>({
    endpoint: ResolveApproval,
    kind: 'approval-resolution',
    scope: sessionId,
    send: ({ sessionId: id, approved, ...key }, signal) => ApprovalService.resolve(id, approved, signal, key),
    readBack: goneReadBack(stillPending, null, 'the request’s status in Pending Approvals'),
    reload,
  })
}
