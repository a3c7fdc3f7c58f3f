import type { ReactNode } from 'react'
import { Field, Select } from '../../kit/Field.tsx'
import { useUserGroups } from './staffQueries.ts'

// The user group of an account or a designation, or none.
export function GroupChoice({ value, onChange, trailing }: { value: string; onChange: (value: string) => void; trailing?: ReactNode }) {
  const groups = useUserGroups()
  return (
    <Field label="User Group" trailing={trailing}>
      {({ id }) => (
        <Select id={id} value={value} onChange={(event) => { onChange(event.target.value) }}>
          <option value="">No user group</option>
          {(groups.data ?? []).map((group) => (
            <option key={group.id} value={String(group.id)}>{group.description}</option>
          ))}
        </Select>
      )}
    </Field>
  )
}
