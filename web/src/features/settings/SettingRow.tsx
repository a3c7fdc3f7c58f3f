import { Button } from '../../kit/Button.tsx'
import { TextArea } from '../../kit/Field.tsx'
import type { CatalogueSetting } from './catalogueModel.ts'
import { ChecklistKey, scalarText } from './catalogueValues.ts'
import { SettingControl } from './SettingControl.tsx'
import { useCatalogueEditor } from './useCatalogueEditor.ts'

// The cleaning checklist saves only through its button, never on leaving the field.
function ChecklistControl({ setting }: { setting: CatalogueSetting }) {
  const editor = useCatalogueEditor()
  const text = String(editor.shown(setting))
  const stored = scalarText(setting.value)
  return (
    <div className="settings-checklist">
      <TextArea aria-label={setting.label} rows={7} value={text} onChange={(event) => { editor.edit(setting, event.target.value); }} />
      <Button
        variant="primary"
        busy={editor.isSaving(setting.key)}
        disabled={text === stored}
        onClick={() => void editor.save(setting, text)}
      >
        Save cleaning checklist
      </Button>
    </div>
  )
}

export function SettingRow({ setting }: { setting: CatalogueSetting }) {
  return (
    <div className="settings-row" data-setting={setting.key}>
      <div className="settings-row__text">
        <strong>{setting.label}</strong>
        {setting.description !== '' && <p className="muted">{setting.description}</p>}
        <p className="settings-row__meta">
          <span>{setting.group}</span>
          {setting.requiresRestart && <span className="settings-restart">Restart recommended</span>}
        </p>
      </div>
      <div className="settings-row__control">
        {setting.key === ChecklistKey ? <ChecklistControl setting={setting} /> : <SettingControl setting={setting} />}
      </div>
    </div>
  )
}

export function SettingList({ settings }: { settings: readonly CatalogueSetting[] }) {
  if (settings.length === 0) return <p className="muted">No settings found.</p>
  return (
    <div className="settings-list">
      {settings.map((setting) => (
        <SettingRow key={setting.key} setting={setting} />
      ))}
    </div>
  )
}
