import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Field, Input, TextArea } from '../../kit/Field.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { UnconfirmedNotice, useWrite, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { wholeOrCents } from '../../shared/format/formatters.ts'
import { ExpenseLinesEditor } from './ExpenseLinesEditor.tsx'
import type { ExpenseLookups } from './expenseQueries.ts'
import { ExpenseService, ExpenseWrites, type ExpenseCategory, type ExpenseJournal } from './expenseService.ts'
import { linesRefusal, linesTotal, paymentModeName, updateBody, validLines, type LineDraft } from './expenseForm.ts'
import { expenseCategoryKeys, expenseKeys } from './queryKeys.ts'
import { ExpenseWriteDialog } from './ExpenseWriteDialog.tsx'
import { VendorField } from './VendorField.tsx'

export const UpdateFailedText = 'Failed to update expense.'

interface Props {
  journal: ExpenseJournal
  lookups: ExpenseLookups
  categories: readonly ExpenseCategory[]
  onClose: () => void
}

const linesOf = (journal: ExpenseJournal): LineDraft[] =>
  journal.lines.map((line, index) => ({ key: index + 1, expenseId: line.expenseId, stockId: line.stockId, itemId: String(line.itemId), cost: String(line.cost), quantity: String(line.quantity) }))

const vendorOf = (journal: ExpenseJournal, lookups: ExpenseLookups): string =>
  journal.transactorId !== null && journal.transactorId > 0 ? String(journal.transactorId) : String(lookups.vendors.find((vendor) => vendor.name === journal.transactor)?.id ?? '')

// An expense changed after it was posted: its date, vendor, remarks and lines.
// How it was paid stays as it was. The change goes once under its key, for
// a line added here must not be added twice.
export function EditExpenseDialog({ journal, lookups, categories, onClose }: Props) {
  const client = useQueryClient()
  const { formatCurrency } = useSettings()
  const money = (amount: number): string => wholeOrCents(amount, formatCurrency)
  const [date, setDate] = useState(journal.date.slice(0, 10))
  const [transactorId, setTransactorId] = useState(() => vendorOf(journal, lookups))
  const [remarks, setRemarks] = useState(journal.remarks)
  const [lines, setLines] = useState<LineDraft[]>(() => linesOf(journal))
  const [error, setError] = useState('')
  const write = useWrite<Record<string, unknown>, unknown>({
    endpoint: ExpenseWrites.updateExpense,
    kind: 'expense-update',
    scope: String(journal.journalId),
    send: (body, signal) => ExpenseService.updateExpense(journal.journalId, body, signal),
    reload: () => Promise.all([client.invalidateQueries({ queryKey: expenseKeys.all }), client.invalidateQueries({ queryKey: expenseCategoryKeys.all })]),
  })
  const locked = write.locked
  // The vendor it was paid to stays choosable even when the list lacks it.
  const stored = vendorOf(journal, lookups)

  const settle = (result: WriteResult<unknown>): void => {
    if (result.kind === 'refused') setError(describeError(result.error, UpdateFailedText))
    if (result.kind === 'confirmed') onClose()
  }
  const save = async (): Promise<void> => {
    if (locked) return
    const refusal = date === '' ? 'Date is required.' : linesRefusal(lines)
    setError(refusal ?? '')
    if (refusal !== null) return
    settle(await write.submit(updateBody({ date, transactorId, remarks, lines })))
  }
  const close = (): void => {
    write.cancel()
    onClose()
  }
  const paidBy: [string, string][] = [
    ['Payment Mode', paymentModeName(journal.paymentMode)],
    ['Payment Account', journal.paymentAccount],
    ['Expense Account', journal.expenseAccount],
    ['Amortization Account', journal.amortizationAccount],
  ]

  return (
    <ExpenseWriteDialog title={journal.receiptNo.trim() === '' ? 'Edit Expense' : <>Edit Expense <bdi>{journal.receiptNo.trim()}</bdi></>} busy={write.busy} locked={locked} busyText="Saving…" submitText="Save Changes" onClose={close} onSubmit={() => void save()}>
      <div className="expense-form__grid">
        <Field label="Date">{({ id }) => <Input id={id} type="date" value={date} disabled={locked} onChange={(event) => { setDate(event.target.value) }} />}</Field>
        <VendorField value={transactorId} vendors={lookups.vendors} locked={locked} heldName={transactorId === stored ? journal.transactor || `Vendor ${stored}` : undefined} onChange={setTransactorId} />
        <div className="expense-form__wide">
          <Field label="Remarks">{({ id }) => <TextArea id={id} rows={2} value={remarks} disabled={locked} maxLength={500} onChange={(event) => { setRemarks(event.target.value) }} />}</Field>
        </div>
      </div>
      <dl className="expense-review__fields" aria-label="How it was paid">
        {paidBy.filter(([, value]) => value !== '').map(([label, value]) => (
          <div key={label}>
            <dt>{label}</dt>
            <dd><bdi>{value}</bdi></dd>
          </div>
        ))}
      </dl>
      <ExpenseLinesEditor lines={lines} categories={categories} locked={locked} money={money} onChange={setLines} />
      <p className="expense-form__total">
        Total <strong>{money(linesTotal(validLines(lines)))}</strong>
      </p>
      {error !== '' && <Alert tone="danger">{error}</Alert>}
      <UnconfirmedNotice write={write} onRetry={() => void write.retry().then(settle)} />
    </ExpenseWriteDialog>
  )
}
