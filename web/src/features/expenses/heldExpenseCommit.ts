import { goneReadBack, useWrite } from '../../shared/attemptKeys/index.ts'
import { approveHeldExpense, CommitPendingExpense, commitPendingExpense, HeldExpensePorts, type ResolvedApprovals } from '../../shared/expenses/index.ts'
import { ExpenseService, type ExpenseVoucher } from './expenseService.ts'

export interface HeldCommit {
  approvalSessionId: string
}

// Committed: the voucher of its day no longer waits for approval. Without a
// day the vouchers cannot be read, and the page says it cannot tell.
const stillHeld = (voucher: Pick<ExpenseVoucher, 'date'>) => async ({ approvalSessionId }: HeldCommit, signal: AbortSignal): Promise<boolean | null> => {
  const day = voucher.date.slice(0, 10)
  if (day === '') return null
  const vouchers = await ExpenseService.getExpenseDetails({ from: `${day}T00:00:00`, to: `${day}T23:59:59` }, signal)
  return vouchers.some((held) => held.approvalSessionId === approvalSessionId && held.isPendingApproval)
}

// Approving a held expense resolves its session, then commits it, which posts
// it. The service knows the commit by no key: after no answer the voucher is
// read back, and the commit goes again only while it still waits.
export function useHeldExpenseCommit(voucher: Pick<ExpenseVoucher, 'date' | 'approvalSessionId'>, resolved: ResolvedApprovals, reload: () => Promise<unknown>) {
  return useWrite<HeldCommit, unknown>({
    endpoint: CommitPendingExpense,
    kind: 'held-expense-commit',
    scope: voucher.approvalSessionId,
    send: ({ approvalSessionId, ...key }, signal) =>
      approveHeldExpense(approvalSessionId, resolved, { ...HeldExpensePorts, commit: (sessionId) => commitPendingExpense(sessionId, key, signal) }),
    readBack: goneReadBack(stillHeld(voucher), null, 'the expense’s status in the expense details'),
    reload,
  })
}
