import { Field, Select } from '../../kit/Field.tsx'
import type { FilterOption } from './expenseService.ts'
import type { DetailFilters, StatusFilter, TypeFilter } from './voucherModel.ts'

interface Props {
  filters: DetailFilters
  onChange: (filters: DetailFilters) => void
  vendors: readonly FilterOption[]
  staff: readonly FilterOption[]
  outlets: readonly FilterOption[]
  showOutlet: boolean
  authoriser: boolean
}

const Types: readonly TypeFilter[] = ['General', 'Prepaid', 'Consumable', 'Schedules']
const Statuses: readonly StatusFilter[] = ['Approved', 'Pending']

// The Details view's filters by name, type and (for authorisers) status.
export function DetailFiltersBar({ filters, onChange, vendors, staff, outlets, showOutlet, authoriser }: Props) {
  const choose = (label: string, field: keyof DetailFilters, choices: readonly string[]) => (
    <Field label={label}>
      {({ id }) => (
        <Select id={id} value={filters[field]} onChange={(event) => { onChange({ ...filters, [field]: event.target.value }) }}>
          <option value="">All</option>
          {choices.map((choice) => (
            <option key={choice} value={choice}>
              {choice}
            </option>
          ))}
        </Select>
      )}
    </Field>
  )
  const names = (options: readonly FilterOption[]) => [...new Set(options.map((option) => option.name).filter((name) => name !== ''))]
  return (
    <div className="expenses-filters">
      {choose('Vendor', 'vendor', names(vendors))}
      {choose('Staff', 'staff', names(staff))}
      {showOutlet && choose('Outlet', 'outlet', names(outlets))}
      {choose('Type', 'type', Types)}
      {authoriser && choose('Status', 'status', Statuses)}
    </div>
  )
}
