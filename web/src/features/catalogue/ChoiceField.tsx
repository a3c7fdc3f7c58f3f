import { Field, Select } from '../../kit/Field.tsx'
import type { Classification } from './productRecords.ts'

// A required choice of a category, manufacturer or department.
export function ChoiceField({ label, empty, value, error, options, onChange }: { label: string; empty: string; value: string; error?: string; options: readonly Classification[]; onChange: (value: string) => void }) {
  return (
    <Field label={label} error={error}>
      {({ id, describedBy, invalid }) => (
        <Select id={id} aria-describedby={describedBy} aria-invalid={invalid || undefined} value={value} onChange={(event) => { onChange(event.target.value) }}>
          <option value="">{empty}</option>
          {options.map((entry) => (
            <option key={entry.id} value={String(entry.id)}>
              {entry.name}
            </option>
          ))}
        </Select>
      )}
    </Field>
  )
}
