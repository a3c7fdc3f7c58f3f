import { goneReadBack, heldAttempt, useWrite } from '../attemptKeys/index.ts'
import { getExpenseDetails } from './expenseVouchers.ts'
import { approveHeldExpense, CommitPendingExpense } from './heldExpense.ts'

export interface HeldCommit {
  approvalSessionId: string
}

// The held expense: its approval session, and the day of its voucher.
export interface HeldExpenseRef {
  approvalSessionId: string
  date: string
}

// Committed: the voucher of its day no longer waits for approval. Without a
// day the vouchers cannot be read, and the page says it cannot tell.
const stillHeld = (held: HeldExpenseRef) => async ({ approvalSessionId }: HeldCommit, signal: AbortSignal): Promise<boolean | null> => {
  const day = held.date.slice(0, 10)
  if (day === '') return null
  const vouchers = await getExpenseDetails({ from: `${day}T00:00:00`, to: `${day}T23:59:59` }, signal)
  return vouchers.some((held) => held.approvalSessionId === approvalSessionId && held.isPendingApproval)
}

const CommitKind = 'held-expense-commit'

// A commit of this session went out and is not yet confirmed, wherever it was begun.
export const commitUnconfirmed = (approvalSessionId: string): boolean => heldAttempt(CommitKind, approvalSessionId) !== null

// Approving a held expense, from the expenses page or from Pending Approvals:
// one attempt per session, wherever it was begun. The service knows the commit
// by no key: after no answer the voucher is read back, and the commit goes
// again only while it still waits.
export function useHeldExpenseCommit(held: HeldExpenseRef, reload: () => Promise<unknown>) {
  return useWrite<HeldCommit, unknown>({
    endpoint: CommitPendingExpense,
    kind: CommitKind,
    scope: held.approvalSessionId,
    send: ({ approvalSessionId, ...key }, signal) => approveHeldExpense(approvalSessionId, key, signal),
    readBack: goneReadBack(stillHeld(held), null, 'the expense’s status in the expense details'),
    reload,
  })
}
