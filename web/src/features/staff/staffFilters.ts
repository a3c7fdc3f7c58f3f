import type { FilterChip } from '../../kit/dataPage/index.ts'
import type { Choice } from './staffReaders.ts'
import type { StaffFilters } from './staffService.ts'

// The list's filters as chips: one per date bound, per chosen record and the status.
export interface FilterChoices {
  outlets: readonly Choice[]
  designations: readonly Choice[]
  qualifications: readonly Choice[]
  userGroups: readonly Choice[]
}

type ListField = 'outletIds' | 'designationIds' | 'qualificationIds' | 'userGroupIds'
type DateField = 'birthdayFrom' | 'birthdayTo' | 'resumptionFrom' | 'resumptionTo'

const ListLabels: Record<ListField, { label: string; from: keyof FilterChoices }> = {
  outletIds: { label: 'Outlet', from: 'outlets' },
  designationIds: { label: 'Designation', from: 'designations' },
  qualificationIds: { label: 'Qualification', from: 'qualifications' },
  userGroupIds: { label: 'User Group', from: 'userGroups' },
}
const DateLabels: Record<DateField, string> = {
  birthdayFrom: 'Birthday from',
  birthdayTo: 'Birthday to',
  resumptionFrom: 'Resumed from',
  resumptionTo: 'Resumed to',
}

export function filterChips(filters: StaffFilters, choices: FilterChoices): FilterChip[] {
  const chips: FilterChip[] = []
  for (const [field, label] of Object.entries(DateLabels) as [DateField, string][]) {
    const value = filters[field]
    if (value) chips.push({ field, label, value })
  }
  for (const [field, { label, from }] of Object.entries(ListLabels) as [ListField, (typeof ListLabels)[ListField]][]) {
    for (const id of filters[field] ?? []) {
      const name = choices[from].find((choice) => choice.id === id)?.name ?? String(id)
      chips.push({ field: `${field}:${String(id)}`, label, value: name })
    }
  }
  if (filters.status) chips.push({ field: 'status', label: 'Status', value: filters.status })
  return chips
}

// The filters without the chip's part.
export function withoutChip(filters: StaffFilters, field: string): StaffFilters {
  const [name, id = null] = field.split(':')
  if (id === null) return { ...filters, [name]: undefined }
  const list = filters[name as ListField] ?? []
  return { ...filters, [name]: list.filter((value) => String(value) !== id) }
}
