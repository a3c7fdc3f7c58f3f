import { Alert } from '../../kit/Alert.tsx'
import { Card } from '../../kit/Card.tsx'
import { Input, Select } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import {
  businessDefaultText,
  departmentIds,
  OutletFields,
  overrideStart,
  ReceiptActions,
  type OutletChoice,
  type OutletField,
  type OutletSettings,
} from './outletSettingsModel.ts'
import { scalarText } from './catalogueValues.ts'
import { useOutletSettings } from './useOutletSettings.ts'
import { isolatedText } from '../../kit/isolatedText.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'

interface ControlProps {
  field: OutletField
  value: unknown
  disabled: boolean
  options: OutletSettings['options']
  onChange: (value: unknown) => void
}

function ChoiceControl({ field, value, disabled, choices, onChange }: Omit<ControlProps, 'options'> & { choices: readonly { value: number; label: string }[] }) {
  const current = Number(value ?? 0)
  const offered = choices.some((choice) => choice.value === current)
  return (
    <Select aria-label={field.label} value={String(current)} disabled={disabled} onChange={(event) => { onChange(Number(event.target.value)); }}>
      {!offered && <option value={String(current)}>{`Unavailable selection (${isolatedText(scalarText(value))})`}</option>}
      {choices.map((choice) => (
        <option key={choice.value} value={String(choice.value)}>
          {choice.label}
        </option>
      ))}
    </Select>
  )
}

const asChoices = (list: readonly OutletChoice[]) => list.map((choice) => ({ value: Number(choice.id), label: choice.description }))

function OutletControl({ field, value, disabled, options, onChange }: ControlProps) {
  switch (field.kind) {
    case 'boolean':
      return <ChoiceControl field={field} value={value === true ? 1 : 0} disabled={disabled} choices={[{ value: 1, label: 'On' }, { value: 0, label: 'Off' }]} onChange={(next) => { onChange(next === 1); }} />
    case 'receipt':
      return <ChoiceControl field={field} value={value} disabled={disabled} choices={ReceiptActions} onChange={onChange} />
    case 'option':
      return <ChoiceControl field={field} value={value} disabled={disabled} choices={[{ value: 0, label: 'None' }, ...asChoices(options[field.options ?? 'profiles'])]} onChange={onChange} />
    case 'departments':
      return (
        <Select
          multiple
          aria-label={field.label}
          disabled={disabled}
          value={departmentIds(value)}
          onChange={(event) => { onChange([...event.target.selectedOptions].map((option) => option.value).join(',')); }}
        >
          {options.departments.map((choice) => (
            <option key={String(choice.id)} value={String(choice.id)}>
              {choice.description}
            </option>
          ))}
        </Select>
      )
    case 'integer':
      return (
        <Input
          type="number"
          required
          aria-label={field.label}
          min={field.min}
          max={field.max}
          step={1}
          disabled={disabled}
          value={scalarText(value)}
          onChange={(event) => { onChange(event.target.value === '' ? '' : Number(event.target.value)); }}
        />
      )
    default:
      return (
        <Input
          aria-label={field.label}
          maxLength={field.maxLength}
          disabled={disabled}
          value={scalarText(value)}
          onChange={(event) => { onChange(event.target.value); }}
        />
      )
  }
}

export function OutletSettingsSection() {
  const outlet = useOutletSettings()
  const { state } = outlet
  return (
    <Card title={outlet.outletName ? <>Outlet Settings — <bdi>{outlet.outletName}</bdi></> : 'Outlet Settings'}>
      <p className="muted">Choose which settings this outlet uses. Inherited settings follow future changes to the business defaults.</p>
      {outlet.loading && <p role="status">Loading outlet settings…</p>}
      {outlet.error !== null && <Alert>{outlet.error}</Alert>}
      {outlet.saved && <Alert tone="success">Outlet settings saved.</Alert>}
      {state && (
        <form
          className="outlet-settings"
          onSubmit={(event) => {
            event.preventDefault()
            void outlet.save()
          }}
        >
          {OutletFields.map((field) => {
            const override = state.overrides[field.key]
            const inherits = override === null || override === undefined
            return (
              <div className="outlet-settings__row" key={field.key}>
                <div>
                  <strong>{field.label}</strong>
                  <p className="muted">{`Business default: ${businessDefaultText(field, state.defaults[field.key], state.options)}`}</p>
                </div>
                <Checkbox
                  className="outlet-settings__inherit"
                  aria-label={`Use business default for ${field.label}`}
                  label="Use business default"
                  checked={inherits}
                  onChange={(event) => { outlet.setOverride(field.key, event.target.checked ? null : overrideStart(field, state.defaults[field.key])); }}
                />
                <OutletControl
                  field={field}
                  value={inherits ? state.defaults[field.key] : override}
                  disabled={inherits}
                  options={state.options}
                  onChange={(value) => { outlet.setOverride(field.key, value); }}
                />
              </div>
            )
          })}
          <LoadingButton type="submit" loading={outlet.saving} loadingText="Saving…">
            Save outlet settings
          </LoadingButton>
        </form>
      )}
    </Card>
  )
}
