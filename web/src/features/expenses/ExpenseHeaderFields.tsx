import { Button } from '../../kit/Button.tsx'
import { Field, Input, Select, TextArea } from '../../kit/Field.tsx'
import type { ExpenseAccount, FilterOption } from './expenseService.ts'
import type { ExpenseLookups } from './expenseQueries.ts'
import { generatedReceiptNo, PaymentModes, type ExpenseDraft } from './expenseForm.ts'
import { VendorField } from './VendorField.tsx'

interface Props {
  draft: ExpenseDraft
  lookups: ExpenseLookups
  locked: boolean
  // A scheduled run keeps the date it fell due on.
  dateReadOnly?: boolean
  onChange: (change: Partial<ExpenseDraft>) => void
}

type TextMember = { [K in keyof ExpenseDraft]: ExpenseDraft[K] extends string ? K : never }[keyof ExpenseDraft]

// Who was paid, from where, into which accounts: the fields above the lines.
export function ExpenseHeaderFields({ draft, lookups, locked, dateReadOnly = false, onChange }: Props) {
  const prepaid = draft.kind === 'prepaid'
  const choose = (label: string, member: TextMember, choices: readonly (ExpenseAccount | FilterOption)[]) => (
    <Field label={label}>
      {({ id }) => (
        <Select id={id} value={draft[member]} disabled={locked} onChange={(event) => { onChange({ [member]: event.target.value }) }}>
          <option value="">Select…</option>
          {/* A choice held from before (a scheduled run's request) stays, though the list lacks it. */}
          {draft[member] !== '' && !choices.some((choice) => String(choice.id) === draft[member]) && <option value={draft[member]}>{`${label} #${draft[member]}`}</option>}
          {choices.map((choice) => (
            <option key={choice.id} value={choice.id}>
              {choice.name}
            </option>
          ))}
        </Select>
      )}
    </Field>
  )
  return (
    <div className="expense-form__grid">
      <Field label="Date">{({ id }) => <Input id={id} type="date" value={draft.date} disabled={locked} readOnly={dateReadOnly} onChange={(event) => { onChange({ date: event.target.value }) }} />}</Field>
      <VendorField value={draft.transactorId} vendors={lookups.vendors} locked={locked} onChange={(transactorId) => { onChange({ transactorId }) }} />
      {lookups.outlets.length > 0 && choose('Outlet', 'outletId', lookups.outlets)}
      <Field label="Payment Mode">
        {({ id }) => (
          <Select id={id} value={draft.paymentMode} disabled={locked} onChange={(event) => { onChange({ paymentMode: Number(event.target.value) }) }}>
            {PaymentModes.map((mode) => (
              <option key={mode.id} value={mode.id}>
                {mode.name}
              </option>
            ))}
          </Select>
        )}
      </Field>
      {choose('Payment Account', 'paymentAccountId', lookups.paymentAccounts)}
      {prepaid ? choose('Prepaid Asset Account', 'expenseAccountId', lookups.assetAccounts) : choose('Expense Account', 'expenseAccountId', lookups.expenseAccounts)}
      {prepaid && choose('Amortization Account', 'amortizationAccountId', lookups.expenseAccounts)}
      <Field label="Receipt No" trailing={<Button size="sm" disabled={locked} onClick={() => { onChange({ receiptNo: generatedReceiptNo(draft.date) }) }}>Generate</Button>}>
        {({ id }) => <Input id={id} value={draft.receiptNo} disabled={locked} maxLength={50} onChange={(event) => { onChange({ receiptNo: event.target.value }) }} />}
      </Field>
      <div className="expense-form__wide">
        <Field label="Remarks">{({ id }) => <TextArea id={id} rows={2} value={draft.remarks} disabled={locked} maxLength={500} onChange={(event) => { onChange({ remarks: event.target.value }) }} />}</Field>
      </div>
    </div>
  )
}
