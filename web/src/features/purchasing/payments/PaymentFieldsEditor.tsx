import { Field, Input, Select } from '../../../kit/Field.tsx'
import { useBankAccounts } from '../../../shared/payments/paymentQueries.ts'
import { BankTransfer, PaymentModes, type PaymentForm } from './paymentForm.ts'

interface Props {
  form: PaymentForm
  onChange: (form: PaymentForm) => void
  locked: boolean
}

// Amount, mode, the bank account of a transfer and a remark.
export function PaymentFieldsEditor({ form, onChange, locked }: Props) {
  const banks = useBankAccounts(false, form.paymentMode === BankTransfer)
  const set = <K extends keyof PaymentForm>(key: K, value: PaymentForm[K]) => {
    onChange({ ...form, [key]: value })
  }
  return (
    <>
      <Field label="Amount">
        {({ id }) => <Input id={id} type="number" min={0} step={0.01} inputMode="decimal" value={form.amount} disabled={locked} onChange={(event) => { set('amount', event.target.value) }} />}
      </Field>
      <Field label="Payment Mode">
        {({ id }) => (
          <Select id={id} value={form.paymentMode} disabled={locked} onChange={(event) => { set('paymentMode', Number(event.target.value)) }}>
            {PaymentModes.map((mode) => (
              <option key={mode.value} value={mode.value}>
                {mode.label}
              </option>
            ))}
          </Select>
        )}
      </Field>
      {form.paymentMode === BankTransfer && (
        <Field label="Bank Account" error={banks.status === 'failed' ? 'Failed to load bank accounts.' : undefined}>
          {({ id }) => (
            <Select id={id} value={form.bankAccountId} disabled={locked || banks.status !== 'ready'} onChange={(event) => { set('bankAccountId', event.target.value) }}>
              <option value="">{banks.status === 'loading' ? 'Loading…' : 'Select a bank account'}</option>
              {banks.status === 'ready' &&
                banks.items.map((account) => (
                  <option key={account.id} value={account.id}>
                    {account.description}
                  </option>
                ))}
            </Select>
          )}
        </Field>
      )}
      <Field label="Remark">
        {({ id }) => <Input id={id} value={form.remark} maxLength={250} disabled={locked} onChange={(event) => { set('remark', event.target.value) }} />}
      </Field>
    </>
  )
}
