import { Input, Select, TextArea } from '../../kit/Field.tsx'
import { Checkbox } from '../../kit/Checkbox.tsx'
import type { CatalogueSetting } from './catalogueModel.ts'
import { useCatalogueEditor } from './useCatalogueEditor.ts'

function SwitchControl({ setting }: { setting: CatalogueSetting }) {
  const editor = useCatalogueEditor()
  const on = editor.shown(setting) === true
  return (
    <Checkbox
      className="settings-switch"
      role="switch"
      aria-label={setting.label}
      label={on ? 'On' : 'Off'}
      checked={on}
      disabled={editor.isSaving(setting.key)}
      onChange={(event) => {
        const next = event.target.checked
        void editor.save(setting, next, `${setting.label} ${next ? 'enabled' : 'disabled'}`)
      }}
    />
  )
}

function MultiselectControl({ setting }: { setting: CatalogueSetting }) {
  const editor = useCatalogueEditor()
  const chosen = editor.shown(setting) as readonly number[]
  return (
    <fieldset className="settings-options" aria-label={setting.label} disabled={editor.isSaving(setting.key)}>
      {setting.options.map((option) => {
        const id = Number(option.value)
        return (
          <Checkbox
            key={String(option.value)}
            label={option.label}
            checked={chosen.includes(id)}
            onChange={(event) => {
              const next = event.target.checked ? [...chosen.filter((value) => value !== 0 || id === 0), id] : chosen.filter((value) => value !== id)
              void editor.save(setting, next.length === 0 ? [0] : next)
            }}
          />
        )
      })}
    </fieldset>
  )
}

function SelectControl({ setting }: { setting: CatalogueSetting }) {
  const editor = useCatalogueEditor()
  const value = String(editor.shown(setting))
  const offered = setting.options.some((option) => String(option.value) === value)
  return (
    <Select
      aria-label={setting.label}
      value={value}
      disabled={editor.isSaving(setting.key)}
      onChange={(event) => void editor.save(setting, event.target.value)}
    >
      {!offered && <option value={value}>{value === '' ? 'Select…' : value}</option>}
      {setting.options.map((option) => (
        <option key={String(option.value)} value={String(option.value)}>
          {option.label}
        </option>
      ))}
    </Select>
  )
}

function TypedControl({ setting }: { setting: CatalogueSetting }) {
  const editor = useCatalogueEditor()
  const numeric = setting.type === 'number' || setting.type === 'decimal'
  const common = {
    'aria-label': setting.label,
    value: String(editor.shown(setting)),
    disabled: editor.isSaving(setting.key),
    onBlur: () => void editor.commit(setting),
  }
  if (setting.type === 'text') {
    return <TextArea {...common} rows={3} onChange={(event) => { editor.edit(setting, event.target.value); }} />
  }
  return (
    <Input
      {...common}
      type={numeric ? 'number' : 'text'}
      min={numeric ? setting.min : undefined}
      max={numeric ? setting.max : undefined}
      step={numeric ? (setting.step ?? (setting.type === 'decimal' ? '0.01' : '1')) : undefined}
      onChange={(event) => { editor.edit(setting, event.target.value); }}
      onKeyDown={(event) => {
        if (numeric && event.key === 'Enter') void editor.commit(setting)
      }}
    />
  )
}

export function SettingControl({ setting }: { setting: CatalogueSetting }) {
  if (setting.type === 'boolean') return <SwitchControl setting={setting} />
  if (setting.type === 'multiselect') return <MultiselectControl setting={setting} />
  if (setting.type === 'select') return <SelectControl setting={setting} />
  return <TypedControl setting={setting} />
}
