import { Field, Select, TextArea } from '../../kit/Field.tsx'
import { useStaffList } from './staffQueries.ts'

// The fields the conduct dialogs share.

interface ChoiceProps {
  label: string
  value: string
  options: readonly { id: number; name: string }[]
  onChange: (value: string) => void
  error?: string
  placeholder?: string
}

export function ChoiceField({ label, value, options, onChange, error, placeholder = 'Choose…' }: ChoiceProps) {
  return (
    <Field label={label} error={error}>
      {({ id, describedBy, invalid }) => (
        <Select id={id} value={value} aria-describedby={describedBy} aria-invalid={invalid || undefined} onChange={(event) => { onChange(event.target.value) }}>
          <option value="">{placeholder}</option>
          {options.map((option) => (
            <option key={option.id} value={String(option.id)}>{option.name}</option>
          ))}
        </Select>
      )}
    </Field>
  )
}

const NoFilters = {}

// A staff member still engaged, chosen by name.
export function StaffChoice(props: Omit<ChoiceProps, 'options'>) {
  const staff = useStaffList(NoFilters)
  const options = (staff.data ?? []).filter((member) => !member.disengaged).map((member) => ({ id: member.staffId, name: member.fullName }))
  const placeholder = staff.isPending ? 'Loading staff…' : staff.isError ? 'Staff could not be loaded' : 'Choose…'
  return <ChoiceField {...props} options={options} placeholder={placeholder} />
}

export function NotesField({ label, value, onChange, error }: { label: string; value: string; onChange: (value: string) => void; error?: string }) {
  return (
    <Field label={label} error={error}>
      {({ id, describedBy, invalid }) => (
        <TextArea id={id} rows={3} value={value} aria-describedby={describedBy} aria-invalid={invalid || undefined} onChange={(event) => { onChange(event.target.value) }} />
      )}
    </Field>
  )
}
