import { Button } from '../../../kit/Button.tsx'
import { Field, Input, Select } from '../../../kit/Field.tsx'
import { useBankAccounts } from '../../../shared/payments/paymentQueries.ts'
import { BankTransferMode, CashMode, type PaymentChoice, type PaymentPlan } from './paymentPlan.ts'

interface Props {
  choice: PaymentChoice
  plan: PaymentPlan
  locked: boolean
  onChange: (choice: PaymentChoice) => void
}

// The payment made now: how much, and how it was paid.
export function PaymentFields({ choice, plan, locked, onChange }: Props) {
  const banks = useBankAccounts(false, choice.paymentMode === BankTransferMode)
  return (
    <div className="purchase-setup__fields">
      <Field label="Amount Paid" error={plan.amountProblem} trailing={<Button size="sm" variant="ghost" disabled={locked} onClick={() => { onChange({ ...choice, amountPaid: plan.net.toFixed(2) }) }}>Set to full amount</Button>}>
        {({ id, describedBy, invalid }) => <Input id={id} inputMode="decimal" disabled={locked} aria-describedby={describedBy} aria-invalid={invalid || undefined} value={choice.amountPaid} onChange={(event) => { onChange({ ...choice, amountPaid: event.target.value }) }} />}
      </Field>
      <Field label="Payment Mode">
        {({ id }) => (
          <Select id={id} disabled={locked} value={choice.paymentMode} onChange={(event) => { onChange({ ...choice, paymentMode: Number(event.target.value) }) }}>
            <option value={CashMode}>Cash</option>
            <option value={BankTransferMode}>Bank Transfer</option>
          </Select>
        )}
      </Field>
      {choice.paymentMode === BankTransferMode && (
        <Field label="Bank Account" error={banks.status === 'failed' ? 'Failed to load bank accounts.' : undefined}>
          {({ id }) => (
            <Select id={id} disabled={locked || banks.status !== 'ready'} value={choice.bankAccountId} onChange={(event) => { onChange({ ...choice, bankAccountId: event.target.value }) }}>
              <option value="">{banks.status === 'loading' ? 'Loading…' : 'Select a bank account'}</option>
              {banks.status === 'ready' && banks.items.map((account) => <option key={account.id} value={account.id}>{account.description}</option>)}
            </Select>
          )}
        </Field>
      )}
    </div>
  )
}
