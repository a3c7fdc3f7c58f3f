import { useState } from 'react'
import { DataPage } from '../../kit/dataPage/index.ts'
import { Input, Select } from '../../kit/Field.tsx'
import { Checkbox } from '../../kit/Checkbox.tsx'
import { StaffStatuses } from './staffModel.ts'
import type { FilterChoices } from './staffFilters.ts'
import type { StaffFilters } from './staffService.ts'

type ListField = 'outletIds' | 'designationIds' | 'qualificationIds' | 'userGroupIds'
const Lists: { field: ListField; label: string; from: keyof FilterChoices }[] = [
  { field: 'designationIds', label: 'Designations', from: 'designations' },
  { field: 'userGroupIds', label: 'User Groups', from: 'userGroups' },
  { field: 'qualificationIds', label: 'Qualifications', from: 'qualifications' },
  { field: 'outletIds', label: 'Outlets', from: 'outlets' },
]
const Dates = [
  { field: 'birthdayFrom', label: 'Birthday from' },
  { field: 'birthdayTo', label: 'Birthday to' },
  { field: 'resumptionFrom', label: 'Resumed from' },
  { field: 'resumptionTo', label: 'Resumed to' },
] as const

// The staff list's filters, edited as a draft and applied together.
export function StaffFilterPanel({ filters, choices, onClose, onApply }: {
  filters: StaffFilters
  choices: FilterChoices
  onClose: () => void
  onApply: (filters: StaffFilters) => void
}) {
  // Shown only while open, so each opening starts from the applied filters.
  const [draft, setDraft] = useState(filters)
  const toggle = (field: ListField, id: number): void => {
    const list = draft[field] ?? []
    setDraft({ ...draft, [field]: list.includes(id) ? list.filter((value) => value !== id) : [...list, id] })
  }
  return (
    <DataPage.FilterDrawer isOpen onClose={onClose} onApply={() => { onApply(draft) }} onClearFilters={() => { setDraft({}) }} hasActiveFilters={Object.values(draft).some(Boolean)}>
      {Dates.map(({ field, label }) => (
        <DataPage.FilterGroup key={field} label={label}>
          <Input type="date" aria-label={label} value={draft[field] ?? ''} onChange={(event) => { setDraft({ ...draft, [field]: event.target.value || undefined }) }} />
        </DataPage.FilterGroup>
      ))}
      <DataPage.FilterGroup label="Status">
        <Select aria-label="Status" value={draft.status ?? ''} onChange={(event) => { setDraft({ ...draft, status: event.target.value || undefined }) }}>
          <option value="">Any status</option>
          {StaffStatuses.map((status) => (
            <option key={status} value={status}>{status}</option>
          ))}
        </Select>
      </DataPage.FilterGroup>
      {Lists.map(({ field, label, from }) => (
        <fieldset key={field} className="dp-filter-group span2 staff-filter-set">
          <legend>{label}</legend>
          <div className="staff-chips">
            {choices[from].map((choice) => (
              <Checkbox key={choice.id} className="staff-check" label={<bdi>{choice.name}</bdi>} checked={(draft[field] ?? []).includes(choice.id)} onChange={() => { toggle(field, choice.id) }} />
            ))}
          </div>
        </fieldset>
      ))}
    </DataPage.FilterDrawer>
  )
}
