import { Field, Select } from '../../kit/Field.tsx'
import { visitTypes } from './clinicReaders.ts'

// The visit type of an appointment or an encounter.
export function VisitTypeField({ value, disabled, onChange }: { value: string; disabled?: boolean; onChange: (value: string) => void }) {
  return (
    <Field label="Visit type">
      {({ id }) => (
        <Select id={id} disabled={disabled} value={value} onChange={(event) => { onChange(event.target.value) }}>
          {visitTypes.map((type) => (
            <option key={type.value} value={type.value}>
              {type.label}
            </option>
          ))}
        </Select>
      )}
    </Field>
  )
}
