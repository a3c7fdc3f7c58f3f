import { Field, Input, Select } from '../../kit/Field.tsx'
import { coverageEndOf, parseDay, type ExpenseDraft } from './expenseForm.ts'
import { FrequencyNames, previewDate } from './schedulePreview.ts'

interface Props {
  draft: ExpenseDraft
  locked: boolean
  onChange: (change: Partial<ExpenseDraft>) => void
}

const CoverageFrequencies = FrequencyNames.filter((frequency) => frequency.id !== 1)

// How long a prepaid expense covers; the service amortises it day by day.
export function PrepaidCoverageFields({ draft, locked, onChange }: Props) {
  return (
    <fieldset>
      <legend>Coverage</legend>
      <div className="expense-form__grid">
        <Field label="Periods">{({ id }) => <Input id={id} type="number" min={1} step={1} value={draft.periods} disabled={locked} onChange={(event) => { onChange({ periods: event.target.value }) }} />}</Field>
        <Field label="Coverage frequency">
          {({ id }) => (
            <Select id={id} value={draft.coverageFrequency} disabled={locked} onChange={(event) => { onChange({ coverageFrequency: Number(event.target.value) as ExpenseDraft['coverageFrequency'] }) }}>
              {CoverageFrequencies.map((frequency) => (
                <option key={frequency.id} value={frequency.id}>
                  {frequency.name}
                </option>
              ))}
            </Select>
          )}
        </Field>
        <Field label="Coverage start">{({ id }) => <Input id={id} type="date" value={draft.startDate} disabled={locked} onChange={(event) => { onChange({ startDate: event.target.value }) }} />}</Field>
        <p className="expense-form__note">
          Coverage ends {previewDate(parseDay(coverageEndOf(draft)))}. Amortization is posted daily for the full calendar coverage period.
        </p>
      </div>
    </fieldset>
  )
}
