import type { ReactNode } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { LoadingSpinner } from '../../kit/LoadingSpinner.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { dayText, wholeOrCents } from '../../shared/format/formatters.ts'
import { useExpenseJournal } from './expenseQueries.ts'
import { ExpenseLinesReview } from './ExpenseLinesReview.tsx'
import type { ExpenseJournal } from './expenseService.ts'
import { paymentModeName } from './expenseForm.ts'

export const DetailFailedText = 'Failed to load expense detail.'

interface Props {
  journalId: number
  onClose: () => void
  // What the journal offers beyond itself: its edit, its amortisation plan.
  actions?: (journal: ExpenseJournal) => ReactNode
  extra?: (journal: ExpenseJournal) => ReactNode
}

// One expense journal: who was paid, from which accounts, and its lines.
export function ExpenseJournalDialog({ journalId, onClose, actions, extra }: Props) {
  const { formatCurrency } = useSettings()
  const money = (amount: number): string => wholeOrCents(amount, formatCurrency)
  const journal = useExpenseJournal(journalId)
  const loaded = journal.data
  const fields: [string, string][] = loaded === undefined ? [] : [
    ['Date', dayText(loaded.date)],
    ['Receipt No', loaded.receiptNo],
    ['Paid To', loaded.transactor],
    ['Outlet', loaded.outlet],
    ['Store', loaded.store],
    ['Payment Mode', paymentModeName(loaded.paymentMode)],
    ['Payment Account', loaded.paymentAccount],
    ['Expense Account', loaded.expenseAccount],
    ['Amortization Account', loaded.amortizationAccount],
    ['Entered By', loaded.enteredBy],
    ['Remarks', loaded.remarks],
  ]
  const reviewLines = (loaded?.lines ?? []).map((line, index) => ({
    key: `${String(line.expenseId)}-${String(index)}`,
    category: line.description,
    product: line.productName,
    quantity: line.quantity,
    cost: line.cost,
    amount: line.amount || line.cost * line.quantity,
  }))
  return (
    <Modal open onClose={onClose} width="xl" title={loaded === undefined ? 'Expense' : `Expense ${loaded.receiptNo}`.trim()} footer={<>{loaded !== undefined && actions?.(loaded)}<Button onClick={onClose}>Close</Button></>}>
      {journal.isPending && <LoadingSpinner message="Loading expense…" />}
      {journal.isError && (
        <Alert tone="danger">
          {describeError(journal.error, DetailFailedText)} <Button size="sm" onClick={() => void journal.refetch()}>Try again</Button>
        </Alert>
      )}
      {loaded !== undefined && (
        <div className="expense-review">
          <dl className="expense-review__fields">
            {fields.filter(([, value]) => value !== '').map(([label, value]) => (
              <div key={label}>
                <dt>{label}</dt>
                <dd><bdi>{value}</bdi></dd>
              </div>
            ))}
          </dl>
          <ExpenseLinesReview lines={reviewLines} total={reviewLines.reduce((sum, line) => sum + line.amount, 0)} money={money} withProduct />
          {extra?.(loaded)}
        </div>
      )}
    </Modal>
  )
}
