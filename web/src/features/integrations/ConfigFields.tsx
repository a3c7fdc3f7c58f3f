import { TextField } from '../../kit/Field.tsx'
import { Checkbox } from '../../kit/Checkbox.tsx'
import { Permissions, type CatalogueEntry } from './catalogue.ts'
import type { ConfigValues } from './secretConfig.ts'

interface ConfigFieldsProps {
  entry: CatalogueEntry
  values: ConfigValues
  onChange: (values: ConfigValues) => void
  scopes: readonly string[]
  onScopes: (scopes: string[]) => void
  editing: boolean
  disabled: boolean
}

// The catalogue entry's fields. A saved secret is never shown: its field starts
// blank and a blank one keeps what the service holds.
export function ConfigFields({ entry, values, onChange, scopes, onScopes, editing, disabled }: ConfigFieldsProps) {
  if (entry.fields.length === 0 && !entry.permissions) {
    return <p className="integrations-note">No configuration is needed for {entry.name}. Saving activates the integration.</p>
  }
  const toggle = (scope: string): void => { onScopes(scopes.includes(scope) ? scopes.filter((held) => held !== scope) : [...scopes, scope]) }
  return (
    <div className="integrations-fields">
      {entry.fields.map((field) => (
        <TextField
          key={field.key}
          label={field.optional ? `${field.label} (optional)` : field.label}
          type={field.type}
          inputMode={field.type === 'number' ? 'decimal' : undefined}
          autoComplete={field.type === 'password' ? 'new-password' : 'off'}
          placeholder={editing && field.type === 'password' ? 'Saved — leave blank to keep it' : field.placeholder}
          help={field.hint}
          value={values[field.key] ?? ''}
          disabled={disabled}
          onChange={(event) => { onChange({ ...values, [field.key]: event.target.value }) }}
        />
      ))}
      {entry.permissions && (
        <fieldset className="integrations-scopes" disabled={disabled}>
          <legend>API permissions</legend>
          {Permissions.filter((permission) => entry.permissions?.offered.includes(permission.scope)).map((permission) => (
            <Checkbox key={permission.scope} checked={scopes.includes(permission.scope)} onChange={() => { toggle(permission.scope) }} label={<><code>{permission.scope}</code> <span>{permission.label}</span></>} />
          ))}
        </fieldset>
      )}
    </div>
  )
}
