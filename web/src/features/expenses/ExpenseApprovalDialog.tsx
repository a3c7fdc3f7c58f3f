import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { ApprovalService, DecisionButtons, type Deciding } from '../../shared/approvals/index.ts'
import { showToast } from '../../kit/toastStore.ts'
import { RecordedNoticeText, UnconfirmedNotice, type WriteResult } from '../../shared/attemptKeys/index.ts'
import type { ResolvedApprovals } from '../../shared/expenses/index.ts'
import { dayText, wholeOrCents } from '../../shared/format/formatters.ts'
import { ExpenseLinesReview } from './ExpenseLinesReview.tsx'
import type { ExpenseCategory, ExpenseVoucher } from './expenseService.ts'
import { heldExpenseOf } from './heldPayload.ts'
import { useHeldExpenseCommit } from './heldExpenseCommit.ts'
import { expenseKeys } from './queryKeys.ts'

export const ApprovalFailedText = 'Failed to process approval.'

interface Props {
  voucher: ExpenseVoucher
  categories: readonly ExpenseCategory[]
  resolved: ResolvedApprovals
  onClose: () => void
}

// "Review Expense Request": the held request, approved (resolved, then
// committed) or rejected by an authoriser.
export function ExpenseApprovalDialog({ voucher, categories, resolved, onClose }: Props) {
  const client = useQueryClient()
  const { formatCurrency } = useSettings()
  const money = (amount: number): string => wholeOrCents(amount, formatCurrency)
  const held = heldExpenseOf(voucher.payload)
  const [deciding, setDeciding] = useState<Deciding>(null)
  const [error, setError] = useState('')
  const categoryName = (itemId: number): string => categories.find((category) => category.itemId === itemId)?.description ?? `Item #${String(itemId)}`

  const reload = () => client.invalidateQueries({ queryKey: expenseKeys.all })
  const commit = useHeldExpenseCommit(voucher, resolved, reload)
  const committed = (result: WriteResult<unknown>): void => {
    setDeciding(null)
    if (result.kind === 'confirmed') {
      if (result.recorded === true) showToast(RecordedNoticeText, 'success')
      onClose()
    } else if (result.kind === 'refused') setError(describeError(result.error, ApprovalFailedText))
  }
  const reject = async (): Promise<void> => {
    try {
      await ApprovalService.resolve(voucher.approvalSessionId, false)
      onClose()
    } catch (error) {
      setError(describeError(error, ApprovalFailedText))
    } finally {
      setDeciding(null)
      void reload()
    }
  }
  const decide = async (approved: boolean): Promise<void> => {
    if (deciding !== null || commit.busy) return
    setDeciding(approved ? 'approve' : 'reject')
    setError('')
    if (approved) committed(await commit.submit({ approvalSessionId: voucher.approvalSessionId }))
    else await reject()
  }
  const close = (): void => {
    commit.cancel()
    onClose()
  }

  return (
    <Modal open onClose={close} title="Review Expense Request" width="lg" closable={deciding === null} closeOnBackdrop={false}>
      <div className="expense-review">
        <p>
          Requested by <strong><bdi>{voucher.enteredBy || voucher.staff}</bdi></strong>
        </p>
        {held === null ? (
          <Alert tone="danger">{ApprovalFailedText}</Alert>
        ) : (
          <>
            <dl className="expense-review__fields">
              <div>
                <dt>Date</dt>
                <dd>{dayText(held.date)}</dd>
              </div>
              <div>
                <dt>Remarks</dt>
                <dd><bdi>{held.remarks}</bdi></dd>
              </div>
            </dl>
            <ExpenseLinesReview
              lines={held.items.map((item, index) => ({ key: String(index), category: categoryName(item.itemId), quantity: item.quantity, cost: item.cost, amount: item.cost * item.quantity }))}
              total={held.total}
              money={money}
              withProduct={false}
            />
          </>
        )}
        {error !== '' && <Alert tone="danger">{error}</Alert>}
        <UnconfirmedNotice write={commit} onRetry={() => { setError(''); void commit.retry().then(committed) }} />
        <DecisionButtons className="expense-review__actions" deciding={deciding} approvable={held !== null && !commit.locked} onDecide={(approved) => void decide(approved)} onClose={close} />
      </div>
    </Modal>
  )
}
