import { Field, Input } from '../../../kit/Field.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import type { BalanceTerms } from './paymentPlan.ts'

interface Props {
  terms: BalanceTerms
  note: string | null
  remember: boolean
  locked: boolean
  onChange: (terms: BalanceTerms) => void
  onRemember: (remember: boolean) => void
}

// When the balance is due: on a date, or once enough has sold.
export function TermsFields({ terms, note, remember, locked, onChange, onRemember }: Props) {
  return (
    <fieldset className="purchase-wizard__terms" disabled={locked}>
      <legend>Remainder Schedule</legend>
      {note && <p className="muted">{note}</p>}
      <div className="purchase-wizard__choices">
        <label><input type="radio" name="terms-kind" checked={terms.kind === 'fixed'} onChange={() => { onChange({ ...terms, kind: 'fixed' }) }} /> Fixed Date</label>
        <label><input type="radio" name="terms-kind" checked={terms.kind === 'sor'} onChange={() => { onChange({ ...terms, kind: 'sor' }) }} /> Sale or Return (SOR)</label>
      </div>
      {terms.kind === 'fixed' ? (
        <Field label="Payment Due Date">{({ id }) => <Input id={id} type="date" value={terms.dueDate} onChange={(event) => { onChange({ ...terms, dueDate: event.target.value }) }} />}</Field>
      ) : (
        <Field label="Required Sold Percentage Before Payment Commences (%)">
          {({ id }) => <Input id={id} type="number" min={1} max={100} step={1} value={terms.sorPercent} onChange={(event) => { onChange({ ...terms, sorPercent: event.target.value }) }} />}
        </Field>
      )}
      <Checkbox checked={remember} onChange={(event) => { onRemember(event.target.checked) }} label="Remember this schedule as the supplier's standing terms" />
    </fieldset>
  )
}
