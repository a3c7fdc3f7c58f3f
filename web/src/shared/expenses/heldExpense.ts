import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { ApprovalService } from '../approvals/approvalService.ts'
import { SessionStatus } from '../approvals/approvalTypes.ts'

// An expense the business service held back for approval is posted by
// committing it once its approval session is resolved.
export const CommitPendingExpense = endpoint({
  method: 'POST',
  safety: { readBack: 'Get Expense Details' },
  path: (sessionId: string) => `/expenses/pending/${encodeURIComponent(sessionId)}/commit`,
  reply: Acknowledged,
  label: 'Commit Pending Expense',
})

type Key = { idempotencyKey?: string }

export interface HeldExpensePorts {
  status: (sessionId: string, signal?: AbortSignal) => Promise<number>
  resolve: (sessionId: string, approved: boolean, signal?: AbortSignal) => Promise<unknown>
  commit: (sessionId: string, key: Key, signal?: AbortSignal) => Promise<unknown>
}

export const HeldExpensePorts: HeldExpensePorts = {
  status: async (sessionId, signal) => (await ApprovalService.getSession(sessionId, signal)).status,
  resolve: (sessionId, approved, signal) => ApprovalService.resolve(sessionId, approved, signal),
  commit: (sessionId, key, signal) => CommitPendingExpense({ params: sessionId, body: key, signal }),
}

// Approving resolves the session, then commits. The session is read first: one
// already approved (an earlier resolve whose answer, or whose commit, was
// lost) is only committed, for a session is resolved once.
export async function approveHeldExpense(sessionId: string, key: Key = {}, signal?: AbortSignal, ports: HeldExpensePorts = HeldExpensePorts): Promise<void> {
  if ((await ports.status(sessionId, signal)) !== SessionStatus.approved) await ports.resolve(sessionId, true, signal)
  await ports.commit(sessionId, key, signal)
}
