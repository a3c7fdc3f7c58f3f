import { useRef, useState, type ReactNode } from 'react'
import { Link } from 'react-router-dom'
import { EllipsisVertical } from 'lucide-react'
import { downloadCsv, datedCsvName } from '../../platform/export/csv.ts'
import { Badge } from '../../kit/Badge.tsx'
import { Button, IconButton } from '../../kit/Button.tsx'
import { buttonClassName } from '../../kit/buttonClassName.ts'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { Menu, MenuItem } from '../../kit/Menu.tsx'
import { useTypeToSearch } from '../../kit/useTypeToSearch.ts'
import { StaffFilterPanel } from './StaffFilterPanel.tsx'
import { filterChips, withoutChip } from './staffFilters.ts'
import { britishDate, effectiveGroupOf, isAllOutlets, isSystemAccount, nextSort, outletText, shownStaff, staffCsvRows, statusOf, type SortColumn, type StaffSort } from './staffModel.ts'
import { useStaffActionDialogs } from './useStaffActionDialogs.tsx'
import { useDesignations, useStaffFormData, useStaffList, useUserGroups } from './staffQueries.ts'
import type { StaffRecord } from './staffReaders.ts'
import { staffActionsOf, StaffActionLabels, type StaffRights } from './staffRights.ts'
import { staffPaths } from './staffPaths.ts'
import type { StaffFilters } from './staffService.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

const StatusTone = { Active: 'success', 'On Leave': 'warning', Disengaged: 'neutral' } as const

export function StaffStatusBadge({ staff }: { staff: StaffRecord }) {
  if (isSystemAccount(staff)) return <Badge tone="brand">SYSTEM ACCOUNT</Badge>
  const status = statusOf(staff)
  return <Badge tone={StatusTone[status]}>{status}</Badge>
}

function RowActions({ staff, rights, start }: { staff: StaffRecord; rights: StaffRights; start: ReturnType<typeof useStaffActionDialogs>['start'] }) {
  return (
    <Menu trigger={<IconButton size="sm" variant="ghost" label={`Actions for ${isolatedText(staff.fullName)}`} icon={<EllipsisVertical size={16} />} />}>
      {staffActionsOf(staff, rights).map((action) => (
        <MenuItem key={action} onSelect={() => { start(action, staff) }}>{StaffActionLabels[action]}</MenuItem>
      ))}
    </Menu>
  )
}

export function StaffListTab({ rights }: { rights: StaffRights }) {
  const [filters, setFilters] = useState<StaffFilters>({})
  const [search, setSearch] = useState('')
  const [sort, setSort] = useState<StaffSort>({ column: 'name', ascending: true })
  const [showDisengaged, setShowDisengaged] = useState(false)
  const [filtersOpen, setFiltersOpen] = useState(false)
  const searchInput = useRef<HTMLInputElement>(null)
  useTypeToSearch(searchInput, { value: search, onChange: setSearch })
  const staff = useStaffList(filters)
  const formData = useStaffFormData()
  const designations = useDesignations()
  const groups = useUserGroups()
  const actions = useStaffActionDialogs()

  const rows = staff.data ?? []
  const disengagedCount = rows.filter((member) => member.disengaged).length
  const shown = shownStaff(rows, { showDisengaged, search, sort })
  const choices = {
    outlets: (formData.data?.outlets ?? []).filter((outlet) => !isAllOutlets(outlet.name)),
    qualifications: formData.data?.qualifications ?? [],
    designations: (designations.data ?? []).map((designation) => ({ id: designation.id, name: designation.description })),
    userGroups: (groups.data ?? []).map((group) => ({ id: group.id, name: group.description })),
  }
  const chips = filterChips(filters, choices)

  const apply = (next: StaffFilters): void => {
    setFilters(next)
    if (next.status === 'Disengaged') setShowDisengaged(true)
    setFiltersOpen(false)
  }
  const sortable = (column: SortColumn, header: string, render: (row: StaffRecord) => ReactNode): DataColumn<StaffRecord> => ({
    key: column,
    header,
    sortable: true,
    render,
  })
  const columns: DataColumn<StaffRecord>[] = [
    sortable('name', 'Name', (row) => (
      <Link to={staffPaths.details(row.staffId)}>
        <bdi>{row.fullName}</bdi>
      </Link>
    )),
    { key: 'mobileNo', header: 'Phone', render: (row) => row.mobileNo },
    sortable('designation', 'Designation', (row) => <bdi>{row.designation || '—'}</bdi>),
    sortable('userGroup', 'User Group', (row) => <bdi>{effectiveGroupOf(row) || '—'}</bdi>),
    sortable('outlet', 'Outlet', (row) => <bdi>{outletText(row.outlet)}</bdi>),
    sortable('resumedOn', 'Resumed', (row) => britishDate(row.resumedOn) || '—'),
    sortable('status', 'Status', (row) => <StaffStatusBadge staff={row} />),
    { key: 'actions', header: <span className="kit-visually-hidden">Actions</span>, render: (row) => <RowActions staff={row} rights={rights} start={actions.start} /> },
  ]

  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title
          title="Staff"
          actions={
            <>
              <Button size="sm" onClick={() => { downloadCsv(datedCsvName('staff-export'), staffCsvRows(shown)) }} disabled={shown.length === 0}>
                Export CSV
              </Button>
              <Button size="sm" selected={showDisengaged} aria-pressed={showDisengaged} onClick={() => { setShowDisengaged(!showDisengaged) }}>
                {showDisengaged ? 'Hide disengaged' : `Show disengaged (${String(disengagedCount)})`}
              </Button>
              {rights.staff && (
                <Link className={buttonClassName('primary', 'sm')} to={staffPaths.create}>
                  Add Staff
                </Link>
              )}
            </>
          }
        />
        <DataPage.SearchBar
          value={search}
          onChange={setSearch}
          inputRef={searchInput}
          placeholder="Search staff"
          filterActive={filtersOpen}
          hasActiveFilters={chips.length > 0}
          onFilterToggle={() => { setFiltersOpen(!filtersOpen) }}
        />
        <DataPage.FilterChips chips={chips} onRemove={(field) => { setFilters(withoutChip(filters, field)) }} onClearAll={() => { setFilters({}) }} />
      </DataPage.StickyHeader>
      {filtersOpen && <StaffFilterPanel filters={filters} choices={choices} onClose={() => { setFiltersOpen(false) }} onApply={apply} />}
      <DataPage.Table
        columns={columns}
        rows={shown}
        getRowKey={(row) => row.staffId}
        sortField={sort.column}
        sortDirection={sort.ascending ? 'asc' : 'desc'}
        onSort={(column) => { setSort(nextSort(sort, column as SortColumn)) }}
        isLoading={staff.isPending}
        isError={staff.isError}
        error={describeError(staff.error)}
        onRetry={() => void staff.refetch()}
        emptyTitle="No staff found"
      />
      {actions.dialog}
    </DataPage>
  )
}
