import { useState } from 'react'
import { Field, Select, TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { useClassification } from '../productQueries.ts'
import { usePriceWrites } from './priceQueries.ts'
import { modeOf, NewProfileDraft, profileBody, profilePercent, ProfileModes, ProfilePricingTypes, profileProblems, type ProfileDraft, type ProfileMode } from './profileDraft.ts'
import { useAddSubmit } from './useAddSubmit.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

// The department, category or manufacturer a profile of that mode applies to.
function ModeChoice({ mode, value, error, onChange }: { mode: Extract<ProfileMode, { choices: string }>; value: string; error?: string; onChange: (value: string) => void }) {
  const records = useClassification(mode.choices)
  return (
    <Field label={mode.label} error={error}>
      {({ id, describedBy, invalid }) => (
        <Select id={id} aria-describedby={describedBy} aria-invalid={invalid || undefined} value={value} onChange={(event) => { onChange(event.target.value) }}>
          <option value="">{records.isLoading ? 'Loading…' : `Choose a ${mode.label.toLowerCase()}`}</option>
          {(records.data ?? []).map((record) => (
            <option key={record.id} value={String(record.id)}>{record.name}</option>
          ))}
        </Select>
      )}
    </Field>
  )
}

// A price profile over all products, one department, category or
// manufacturer, or products chosen later, priced by a percent.
export function AddPriceProfileDialog({ onClose }: { onClose: () => void }) {
  const [draft, setDraft] = useState<ProfileDraft>(NewProfileDraft)
  const writes = usePriceWrites()
  const add = useAddSubmit({
    problems: profileProblems(draft),
    send: () => writes.addProfile.mutateAsync(profileBody(draft)),
    reload: writes.reloadAllPrices,
    success: `Price profile "${isolatedText(draft.description.trim())}" created.`,
    failure: 'Failed to create price profile',
    onDone: onClose,
  })
  const mode = modeOf(draft.mode)
  const percent = profilePercent(draft.percent)
  return (
    <FormDialog open onClose={onClose} title="Add Price Profile" onSubmit={add.submit} busy={add.busy} error={add.error} submitLabel="Add Price Profile">
      <TextField label="Description" error={add.shown.description} value={draft.description} onChange={(event) => { setDraft({ ...draft, description: event.target.value }) }} />
      <div className="pricing-pair">
        <Field label="Applies To">
          {({ id }) => (
            <Select id={id} value={String(draft.mode)} onChange={(event) => { setDraft({ ...draft, mode: Number(event.target.value), entityId: '' }) }}>
              {ProfileModes.map((entry) => (
                <option key={entry.mode} value={String(entry.mode)}>{entry.label}</option>
              ))}
            </Select>
          )}
        </Field>
        {'choices' in mode && <ModeChoice key={mode.mode} mode={mode} value={draft.entityId} error={add.shown.entityId} onChange={(entityId) => { setDraft({ ...draft, entityId }) }} />}
      </div>
      <Field label="Pricing Type">
        {({ id }) => (
          <Select id={id} value={String(draft.pricingType)} onChange={(event) => { setDraft({ ...draft, pricingType: Number(event.target.value) }) }}>
            {ProfilePricingTypes.map((entry) => (
              <option key={entry.type} value={String(entry.type)}>{entry.label}</option>
            ))}
          </Select>
        )}
      </Field>
      <Field label="Percent" trailing={<output className="pricing-percent">{`${percent.toFixed(2)}%`}</output>}>
        {({ id }) => (
          <input id={id} className="pricing-slider" type="range" min={0} max={100} step={0.01} value={percent} aria-valuetext={`${percent.toFixed(2)}%`} onChange={(event) => { setDraft({ ...draft, percent: Number(event.target.value) }) }} />
        )}
      </Field>
    </FormDialog>
  )
}
