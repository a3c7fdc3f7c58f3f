import { useQuery } from '@tanstack/react-query'
import { Field, Input } from '../../../kit/Field.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { dayText, nairaText } from '../../../shared/format/formatters.ts'
import { SupplyQueries } from '../supplyQueries.ts'

export interface ApplyForm {
  paymentId: number | null
  amount: string
}

interface Props {
  supplierId: number
  form: ApplyForm
  onChange: (form: ApplyForm) => void
  locked: boolean
}

// The supplier's earlier payments with money left, one to choose, and how much of it to apply.
export function ApplyExistingFields({ supplierId, form, onChange, locked }: Props) {
  const available = useQuery(SupplyQueries.availablePayments(supplierId))
  if (available.isError) return <p role="alert">{describeError(available.error, 'Failed to load the available payments.')}</p>
  if (!available.isSuccess) return <p role="status">Loading…</p>
  const payments = available.data.filter((payment) => payment.availableAmount > 0)
  if (payments.length === 0) return <p>This supplier has no earlier payment with money left to apply.</p>
  return (
    <>
      <fieldset className="supply-payment__choices" disabled={locked}>
        <legend>Available payments</legend>
        {payments.map((payment) => (
          <label key={payment.paymentId} className="supply-payment__choice">
            <input type="radio" name="available-payment" checked={form.paymentId === payment.paymentId} onChange={() => { onChange({ paymentId: payment.paymentId, amount: form.amount === '' ? payment.availableAmount.toFixed(2) : form.amount }) }} />
            <span>
              {dayText(payment.date)} — {nairaText(payment.availableAmount)} available
              {payment.description && <span className="supply-payment__description"> (<bdi>{payment.description}</bdi>)</span>}
            </span>
          </label>
        ))}
      </fieldset>
      <Field label="Amount to Apply">
        {({ id }) => <Input id={id} type="number" min={0} step={0.01} inputMode="decimal" value={form.amount} disabled={locked} onChange={(event) => { onChange({ ...form, amount: event.target.value }) }} />}
      </Field>
    </>
  )
}
