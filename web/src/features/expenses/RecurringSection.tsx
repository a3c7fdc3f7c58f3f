import { Field, Input, Select } from '../../kit/Field.tsx'
import { Checkbox } from '../../kit/Checkbox.tsx'
import { parseDay, periodsOf, type ExpenseDraft } from './expenseForm.ts'
import { coverageEnds, coverageLabel, DueRules, FrequencyNames, previewDate, previewText, upcomingDueDates, type FrequencyId } from './schedulePreview.ts'

interface Props {
  draft: ExpenseDraft
  locked: boolean
  today: Date
  onChange: (change: Partial<ExpenseDraft>) => void
}

// The tick that puts a new expense on a schedule, its choices and the next runs.
export function RecurringSection({ draft, locked, today, onChange }: Props) {
  const prepaid = draft.kind === 'prepaid'
  const end = draft.endDate === '' ? null : parseDay(draft.endDate)
  const preview = prepaid
    ? previewText(coverageEnds(parseDay(draft.startDate), periodsOf(draft), draft.coverageFrequency, end))
    : previewText(upcomingDueDates(draft.frequency, draft.dueRule, today, end))
  return (
    <fieldset className="expense-recurring">
      <legend>Schedule</legend>
      <Checkbox
        className="expense-recurring__tick"
        label={<><strong>Recurring</strong> {prepaid ? 'Repeat this prepaid expense after its daily coverage ends' : 'Auto-post this expense on a schedule'}</>}
        checked={draft.recurring}
        disabled={locked}
        onChange={(event) => { onChange({ recurring: event.target.checked }) }}
      />
      {draft.recurring && (
        <div className="expense-form__grid">
          <Field label="Schedule name">{({ id }) => <Input id={id} value={draft.scheduleName} disabled={locked} maxLength={150} onChange={(event) => { onChange({ scheduleName: event.target.value }) }} />}</Field>
          {!prepaid && (
            <>
              <Field label="Frequency">
                {({ id }) => (
                  <Select id={id} value={draft.frequency} disabled={locked} onChange={(event) => {
                    const frequency = Number(event.target.value) as FrequencyId
                    onChange({ frequency, dueRule: DueRules[frequency][0].value })
                  }}>
                    {FrequencyNames.map((frequency) => (
                      <option key={frequency.id} value={frequency.id}>
                        {frequency.name}
                      </option>
                    ))}
                  </Select>
                )}
              </Field>
              <Field label="Due Date">
                {({ id }) => (
                  <Select id={id} value={draft.dueRule} disabled={locked} onChange={(event) => { onChange({ dueRule: event.target.value }) }}>
                    {DueRules[draft.frequency].map((rule) => (
                      <option key={rule.value} value={rule.value}>
                        {rule.label}
                      </option>
                    ))}
                  </Select>
                )}
              </Field>
            </>
          )}
          <Field label="End date">{({ id }) => <Input id={id} type="date" value={draft.endDate} disabled={locked} onChange={(event) => { onChange({ endDate: event.target.value }) }} />}</Field>
          <p className="expense-recurring__preview" aria-live="polite">
            {prepaid && <span>{coverageLabel(periodsOf(draft), draft.coverageFrequency)} · </span>}
            Upcoming: {preview}
            {prepaid && <span> · {end === null ? 'No end date' : `Ends ${previewDate(end)}`}</span>}
          </p>
        </div>
      )}
    </fieldset>
  )
}
