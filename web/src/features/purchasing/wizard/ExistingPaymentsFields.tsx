import { useQuery } from '@tanstack/react-query'
import { Button } from '../../../kit/Button.tsx'
import { Input } from '../../../kit/Field.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { dayText, nairaText } from '../../../shared/format/formatters.ts'
import { SupplyQueries } from '../supplyQueries.ts'
import { mostApplicable, type ChosenPayment } from './paymentPlan.ts'

interface Props {
  supplierId: number
  net: number
  chosen: readonly ChosenPayment[]
  problems: Readonly<Record<number, string>>
  locked: boolean
  onChange: (chosen: ChosenPayment[]) => void
}

// The supplier's earlier payments with money left; each chosen one takes part of this purchase.
export function ExistingPaymentsFields({ supplierId, net, chosen, problems, locked, onChange }: Props) {
  const available = useQuery(SupplyQueries.availablePayments(supplierId))
  if (available.isError) return <p role="alert">Failed to load the available payments.</p>
  if (!available.isSuccess) return <p role="status">Loading…</p>
  const payments = available.data.filter((payment) => payment.availableAmount > 0)
  if (payments.length === 0) return <p>No available payments for this supplier.</p>
  const set = (paymentId: number, amount: string) => { onChange(chosen.map((entry) => (entry.paymentId === paymentId ? { ...entry, amount } : entry))) }
  return (
    <fieldset className="purchase-wizard__payments" disabled={locked}>
      <legend>Available payments</legend>
      {payments.map((payment) => {
        const entry = chosen.find((held) => held.paymentId === payment.paymentId)
        const inputId = `apply-${String(payment.paymentId)}`
        return (
          <div key={payment.paymentId} className="purchase-wizard__payment">
            <Checkbox
              label={<>{dayText(payment.date)} — {nairaText(payment.availableAmount)} available</>}
              checked={entry !== undefined}
              onChange={(event) => {
                onChange(event.target.checked ? [...chosen, { paymentId: payment.paymentId, available: payment.availableAmount, amount: '' }] : chosen.filter((held) => held.paymentId !== payment.paymentId))
              }}
            />
            {entry && (
              <>
                <label htmlFor={inputId} className="kit-visually-hidden">Amount to apply from the payment of {dayText(payment.date)}</label>
                <Input id={inputId} inputMode="decimal" value={entry.amount} aria-invalid={payment.paymentId in problems || undefined} onChange={(event) => { set(payment.paymentId, event.target.value) }} />
                <Button size="sm" variant="ghost" onClick={() => { set(payment.paymentId, mostApplicable(net, chosen, payment.paymentId)) }}>Set to the most that can be applied</Button>
                {payment.paymentId in problems && <p className="kit-field__error" role="alert">{problems[payment.paymentId]}</p>}
              </>
            )}
          </div>
        )
      })}
    </fieldset>
  )
}
