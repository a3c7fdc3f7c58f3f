import { Field, Input } from '../../../kit/Field.tsx'
import type { TermsForm, TermsMode } from './correctionBody.ts'

export const TermsRequiredText = 'This correction leaves a balance owed. Set a payment due date or Sale-or-Return threshold below, then save again.'

interface Props {
  terms: TermsForm
  locked: boolean
  onChange: (terms: TermsForm) => void
}

const Modes: readonly { mode: TermsMode; label: string }[] = [
  { mode: 'fixed', label: 'Fixed Date' },
  { mode: 'sor', label: 'Sale or Return (SOR)' },
]

// Asked for when the service finds the correction leaves money owed without terms.
export function TermsSection({ terms, locked, onChange }: Props) {
  return (
    <section className="supply-correction__terms" aria-labelledby="payment-schedule-title">
      <h3 id="payment-schedule-title">Payment Schedule Required</h3>
      <p>{TermsRequiredText}</p>
      <fieldset className="supply-correction__modes" disabled={locked}>
        <legend>Payment terms</legend>
        {Modes.map(({ mode, label }) => (
          <label key={mode}>
            <input type="radio" name="correction-terms" checked={terms.mode === mode} onChange={() => { onChange({ ...terms, mode }) }} /> {label}
          </label>
        ))}
      </fieldset>
      {terms.mode === 'fixed' ? (
        <Field label="Payment Due Date">
          {({ id }) => <Input id={id} type="date" disabled={locked} value={terms.dueDate} onChange={(event) => { onChange({ ...terms, dueDate: event.target.value }) }} />}
        </Field>
      ) : (
        <Field label="Required Sold Percentage Before Payment Commences (%)">
          {({ id }) => <Input id={id} inputMode="decimal" disabled={locked} value={terms.soldPercent} onChange={(event) => { onChange({ ...terms, soldPercent: event.target.value }) }} />}
        </Field>
      )}
    </section>
  )
}
