import { useState } from 'react'
import { DataPage } from '../../../kit/dataPage/index.ts'

export interface ReportFilterValues {
  from: string
  to: string
  search: string
}

export type PeriodMode = 'dateTime' | 'date' | 'asAt' | 'none'

interface ReportFiltersProps {
  mode: PeriodMode
  value: ReportFilterValues
  initial: ReportFilterValues
  isOpen: boolean
  onClose: () => void
  onApply: (value: ReportFilterValues) => void
  searchLabel?: string
}

// The report's filter dialog: the page gets an edited copy on "Apply".
export function ReportFilters({ mode, value, initial, isOpen, onClose, onApply, searchLabel = 'Search' }: ReportFiltersProps) {
  const [draft, setDraft] = useState(value)
  const [openedWith, setOpenedWith] = useState(value)
  if (openedWith !== value) {
    setOpenedWith(value)
    setDraft(value)
  }
  const inputType = mode === 'dateTime' ? 'datetime-local' : 'date'
  const active = draft.search !== '' || draft.from !== initial.from || draft.to !== initial.to
  const edit = (member: keyof ReportFilterValues) => (event: { target: { value: string } }) => {
    setDraft({ ...draft, [member]: event.target.value })
  }
  return (
    <DataPage.FilterModal
      isOpen={isOpen}
      onClose={onClose}
      hasActiveFilters={active}
      onClearFilters={() => {
        onApply({ ...initial, search: '' })
      }}
      onApply={() => {
        onApply(draft)
      }}
    >
      {mode !== 'none' && mode !== 'asAt' && (
        <DataPage.FilterGroup label="From">
          <input type={inputType} value={draft.from} onChange={edit('from')} />
        </DataPage.FilterGroup>
      )}
      {mode !== 'none' && (
        <DataPage.FilterGroup label={mode === 'asAt' ? 'As at' : 'To'}>
          <input type={inputType} value={draft.to} onChange={edit('to')} />
        </DataPage.FilterGroup>
      )}
      <DataPage.FilterGroup label={searchLabel} span2>
        <input type="search" placeholder="Search this report" value={draft.search} onChange={edit('search')} />
      </DataPage.FilterGroup>
    </DataPage.FilterModal>
  )
}
