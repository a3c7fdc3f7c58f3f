import { Field, Input, Select } from '../../../kit/Field.tsx'
import { useAttendanceStaff } from '../attendanceQueries.ts'
import type { AttendanceFilter } from '../attendanceService.ts'

// Staff and period of the attendance shown; "To" never before "From".
export function AttendanceFilters({ filter, onChange }: { filter: AttendanceFilter; onChange: (filter: AttendanceFilter) => void }) {
  const staff = useAttendanceStaff()
  return (
    <div className="attendance-filters">
      <Field label="Staff">
        {({ id }) => (
          <Select id={id} value={filter.staffId ?? ''} onChange={(event) => { onChange({ ...filter, staffId: event.target.value === '' ? null : Number(event.target.value) }) }}>
            <option value="">All staff</option>
            {(staff.data ?? []).map((member) => (
              <option key={member.staffId} value={member.staffId}>{member.staff}</option>
            ))}
          </Select>
        )}
      </Field>
      <Field label="From">
        {({ id }) => (
          <Input
            id={id}
            type="date"
            value={filter.from}
            onChange={(event) => {
              const from = event.target.value
              if (from !== '') onChange({ ...filter, from, to: filter.to < from ? from : filter.to })
            }}
          />
        )}
      </Field>
      <Field label="To">
        {({ id }) => (
          <Input
            id={id}
            type="date"
            min={filter.from}
            value={filter.to}
            onChange={(event) => {
              const to = event.target.value
              if (to !== '') onChange({ ...filter, to: to < filter.from ? filter.from : to })
            }}
          />
        )}
      </Field>
    </div>
  )
}
