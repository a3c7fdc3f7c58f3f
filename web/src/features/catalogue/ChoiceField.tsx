import { Plus } from 'lucide-react'
import { IconButton } from '../../kit/Button.tsx'
import { Field, Select } from '../../kit/Field.tsx'
import type { Classification } from './productRecords.ts'

// A required choice of a category, manufacturer or department; `onAdd` offers
// creating a new entry beside it.
export function ChoiceField({ label, empty, value, error, options, onChange, onAdd }: { label: string; empty: string; value: string; error?: string; options: readonly Classification[]; onChange: (value: string) => void; onAdd?: () => void }) {
  return (
    <Field label={label} error={error} trailing={onAdd && <IconButton icon={<Plus size={14} />} label={`Add ${label}`} onClick={onAdd} />}>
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
