import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { ApprovalService } from '../approvals/approvalService.ts'

// An expense the business service held back for approval is posted by
// committing it once its approval session is resolved.
export const CommitPendingExpense = endpoint({
  method: 'POST',
  safety: { readBack: 'Get Expense Details' },
  path: (sessionId: string) => `/expenses/pending/${encodeURIComponent(sessionId)}/commit`,
  reply: Acknowledged,
  label: 'Commit Pending Expense',
})

export const commitPendingExpense = (approvalSessionId: string, body: { idempotencyKey?: string } = {}, signal?: AbortSignal): Promise<Acknowledged> =>
  CommitPendingExpense({ params: approvalSessionId, body, signal })

export interface HeldExpensePorts {
  resolve: (sessionId: string, approved: boolean) => Promise<unknown>
  commit: (sessionId: string) => Promise<unknown>
}

export const HeldExpensePorts: HeldExpensePorts = { resolve: ApprovalService.resolve, commit: (sessionId) => commitPendingExpense(sessionId) }

// The sessions this view has resolved as approved whose commit has not yet
// succeeded: approving one of them again only commits, for the session
// cannot be resolved twice.
export type ResolvedApprovals = Set<string>

export async function approveHeldExpense(sessionId: string, resolved: ResolvedApprovals, ports: HeldExpensePorts = HeldExpensePorts): Promise<void> {
  if (!resolved.has(sessionId)) {
    await ports.resolve(sessionId, true)
    resolved.add(sessionId)
  }
  await ports.commit(sessionId)
  resolved.delete(sessionId)
}
