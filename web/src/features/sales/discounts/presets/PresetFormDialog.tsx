import { useState } from 'react'
import { Field, Input, Select, TextField } from '../../../../kit/Field.tsx'
import { FormDialog } from '../../../../kit/FormDialog.tsx'
import { DiscountModeNames, DiscountTypeNames } from '../automaticDiscount.ts'
import { presetProblems, type PresetField, type PresetForm } from './presetModel.ts'

interface PresetFormDialogProps {
  form: PresetForm
  onChange: (form: PresetForm) => void
  onSave: () => void
  onClose: () => void
  saving: boolean
  error: string | null
}

const names = (table: Readonly<Record<number, string>>) => Object.entries(table).map(([value, name]) => ({ value: Number(value), name }))

// "New preset" or "Edit preset": the problems show once a save was tried.
export function PresetFormDialog({ form, onChange, onSave, onClose, saving, error }: PresetFormDialogProps) {
  const [tried, setTried] = useState(false)
  const problems = presetProblems(form)
  const shown = (field: PresetField): string | undefined => (tried ? problems[field] : undefined)
  const set = <K extends keyof PresetForm>(key: K, value: PresetForm[K]): void => {
    onChange({ ...form, [key]: value })
  }
  const amount = (field: 'threshold' | 'minimumPrice' | 'discount', label: string) => (
    <TextField
      label={label}
      inputMode="decimal"
      value={form[field]}
      error={shown(field)}
      disabled={saving}
      onChange={(event) => { set(field, event.target.value) }}
    />
  )
  const submit = (): void => {
    setTried(true)
    if (Object.keys(problems).length === 0) onSave()
  }

  return (
    <FormDialog open onClose={onClose} title={form.id === 0 ? 'New preset' : 'Edit preset'} onSubmit={submit} busy={saving} error={error} submitLabel="Save preset">
      <TextField label="Description" value={form.description} maxLength={100} error={shown('description')} disabled={saving} onChange={(event) => { set('description', event.target.value) }} />
      <Field label="Apply to">
        {({ id }) => (
          <Select id={id} value={form.discountMode} disabled={saving} onChange={(event) => { set('discountMode', Number(event.target.value)) }}>
            {names(DiscountModeNames).map(({ value, name }) => <option key={value} value={value}>{name}</option>)}
          </Select>
        )}
      </Field>
      <Field label="Discount type">
        {({ id }) => (
          <Select id={id} value={form.discountType} disabled={saving} onChange={(event) => { set('discountType', Number(event.target.value)) }}>
            {names(DiscountTypeNames).map(({ value, name }) => <option key={value} value={value}>{name}</option>)}
          </Select>
        )}
      </Field>
      {amount('threshold', 'Threshold')}
      {amount('minimumPrice', 'Minimum item price')}
      {amount('discount', DiscountTypeNames[form.discountType] ?? 'Discount')}
      <label className="presets-tick">
        <Input type="checkbox" checked={form.active} disabled={saving} onChange={(event) => { set('active', event.target.checked) }} />
        Available for selection
      </label>
    </FormDialog>
  )
}
