import { useQuery } from '@tanstack/react-query'
import { Field, Select } from '../../kit/Field.tsx'
import { PayrollQueries } from './payrollQueries.ts'

// The choice of one enrolled payroll staff member, for a loan or a payroll input.
export function PayrollStaffChoice({ value, error, disabled, onChange }: { value: string; error?: string; disabled?: boolean; onChange: (staffId: string) => void }) {
  const staff = useQuery(PayrollQueries.staff())
  const failed = staff.isError ? 'Payroll staff could not be loaded. Close this window and try again.' : undefined
  return (
    <Field label="Staff member" error={error ?? failed}>
      {({ id }) => (
        <Select id={id} value={value} disabled={disabled} onChange={(event) => { onChange(event.target.value) }}>
          <option value="">{staff.isPending ? 'Loading…' : 'Choose a staff member'}</option>
          {(staff.data ?? []).map((member) => (
            <option key={member.staffId} value={member.staffId}>{member.staff}</option>
          ))}
        </Select>
      )}
    </Field>
  )
}
