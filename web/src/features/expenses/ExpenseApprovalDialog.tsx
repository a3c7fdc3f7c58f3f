import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { DecisionButtons, useResolution, type Deciding } from '../../shared/approvals/index.ts'
import { showToast } from '../../kit/toastStore.ts'
import { ChangedText, RecordedNoticeText, UnconfirmedNotice, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { useHeldExpenseCommit } from '../../shared/expenses/index.ts'
import { dayText, wholeOrCents } from '../../shared/format/formatters.ts'
import { ExpenseLinesReview } from './ExpenseLinesReview.tsx'
import type { ExpenseCategory, ExpenseVoucher } from './expenseService.ts'
import { heldExpenseOf } from './heldPayload.ts'
import { expenseKeys } from './queryKeys.ts'

export const ApprovalFailedText = 'Failed to process approval.'

interface Props {
  voucher: ExpenseVoucher
  categories: readonly ExpenseCategory[]
  onClose: () => void
}

// "Review Expense Request": the held request, approved (resolved, then
// committed) or rejected by an authoriser.
export function ExpenseApprovalDialog({ voucher, categories, onClose }: Props) {
  const client = useQueryClient()
  const { formatCurrency } = useSettings()
  const money = (amount: number): string => wholeOrCents(amount, formatCurrency)
  const request = heldExpenseOf(voucher.payload)
  const [deciding, setDeciding] = useState<Deciding>(null)
  const [error, setError] = useState('')
  const categoryName = (itemId: number): string => categories.find((category) => category.itemId === itemId)?.description ?? `Item #${String(itemId)}`

  const reload = () => client.invalidateQueries({ queryKey: expenseKeys.all })
  const commit = useHeldExpenseCommit(voucher, reload)
  const rejection = useResolution(voucher.approvalSessionId, reload)
  // Either decision held without an answer locks both until it is settled.
  const held = commit.locked || rejection.locked
  const settled = (result: WriteResult<unknown>): void => {
    setDeciding(null)
    if (result.kind === 'confirmed') {
      if (result.recorded === true) showToast(RecordedNoticeText, 'success')
      onClose()
    } else if (result.kind === 'refused') setError(describeError(result.error, ApprovalFailedText))
    else if (result.kind === 'changed') setError(ChangedText)
  }
  const decide = async (approved: boolean): Promise<void> => {
    if (deciding !== null || commit.busy || rejection.busy) return
    setDeciding(approved ? 'approve' : 'reject')
    setError('')
    settled(await (approved ? commit.submit({ approvalSessionId: voucher.approvalSessionId }) : rejection.submit({ sessionId: voucher.approvalSessionId, approved: false })))
  }
  const retry = (write: typeof commit | typeof rejection) => () => {
    setError('')
    void write.retry().then(settled)
  }
  const close = (): void => {
    commit.cancel()
    rejection.cancel()
    onClose()
  }

  return (
    <Modal open onClose={close} title="Review Expense Request" width="lg" closable={deciding === null} closeOnBackdrop={false}>
      <div className="expense-review">
        <p>
          Requested by <strong><bdi>{voucher.enteredBy || voucher.staff}</bdi></strong>
        </p>
        {request === null ? (
          <Alert tone="danger">{ApprovalFailedText}</Alert>
        ) : (
          <>
            <dl className="expense-review__fields">
              <div>
                <dt>Date</dt>
                <dd>{dayText(request.date)}</dd>
              </div>
              <div>
                <dt>Remarks</dt>
                <dd><bdi>{request.remarks}</bdi></dd>
              </div>
            </dl>
            <ExpenseLinesReview
              lines={request.items.map((item, index) => ({ key: String(index), category: categoryName(item.itemId), quantity: item.quantity, cost: item.cost, amount: item.cost * item.quantity }))}
              total={request.total}
              money={money}
              withProduct={false}
            />
          </>
        )}
        {error !== '' && <Alert tone="danger">{error}</Alert>}
        <UnconfirmedNotice write={commit} onRetry={retry(commit)} />
        <UnconfirmedNotice write={rejection} onRetry={retry(rejection)} />
        <DecisionButtons className="expense-review__actions" deciding={deciding} approvable={request !== null} held={held} onDecide={(approved) => void decide(approved)} onClose={close} />
      </div>
    </Modal>
  )
}
