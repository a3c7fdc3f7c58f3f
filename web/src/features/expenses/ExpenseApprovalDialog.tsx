import { useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { DecisionButtons } from '../../shared/approvals/index.ts'
import { UnconfirmedNotice } from '../../shared/attemptKeys/index.ts'
import { useSessionDecision } from '../../shared/expenses/index.ts'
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
  const categoryName = (itemId: number): string => categories.find((category) => category.itemId === itemId)?.description ?? `Item #${String(itemId)}`

  const reload = () => client.invalidateQueries({ queryKey: expenseKeys.all })
  const decision = useSessionDecision(voucher, { commits: true, reload, failure: ApprovalFailedText, onDone: onClose })
  const close = (): void => {
    decision.cancel()
    onClose()
  }

  return (
    <Modal open onClose={close} title="Review Expense Request" width="lg" closable={decision.deciding === null} closeOnBackdrop={false}>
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
        {decision.error !== '' && <Alert tone="danger">{decision.error}</Alert>}
        <UnconfirmedNotice write={decision.commit} onRetry={decision.retryCommit} />
        <UnconfirmedNotice write={decision.resolution} onRetry={decision.retryResolution} />
        <DecisionButtons className="expense-review__actions" deciding={decision.deciding} approvable={request !== null} held={decision.held} onDecide={(approved) => void decision.decide(approved)} onClose={close} />
      </div>
    </Modal>
  )
}
