import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { datedCsvName, downloadCsv } from '../../../platform/export/csv.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { Button } from '../../../kit/Button.tsx'
import { DataPage, type DataColumn, type SortDirection } from '../../../kit/dataPage/index.ts'
import { Field, Select } from '../../../kit/Field.tsx'
import { RecordConfirmDialog } from '../../../shared/humanResources/RecordConfirmDialog.tsx'
import { recordRemoval } from '../../../shared/humanResources/recordRemoval.ts'
import { LoadedDocumentGate } from '../../../kit/LoadedDocumentGate.tsx'
import { loadedDocumentOf } from '../../../kit/loadedDocument.ts'
import { EnrolDialog } from './EnrolDialog.tsx'
import { compareValues, matchesStaffFilter, pensionState, staffCsvRows, type PensionFilter, type StaffFilter } from './enrolmentRules.ts'
import { enrolmentReadBacks, EnrolmentWrites, type PayrollStaff } from './enrolmentService.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'
import { PayrollQueries } from '../payrollQueries.ts'

const RemoveFailure = 'Payroll staff with wage history cannot be removed'

const PensionWords: Record<ReturnType<typeof pensionState>, string> = { assigned: 'Assigned', unassigned: 'Unassigned', exempt: 'Exempt' }

type Editing = { member: PayrollStaff | null } | null

// A filter over the ids the loaded rows hold, each shown once by its name.
function DistinctChoice({ label, value, options, onChange }: { label: string; value: number | null; options: readonly (readonly [number | null, string])[]; onChange: (value: string) => void }) {
  const distinct = new Map(options.filter((option): option is readonly [number, string] => option[0] !== null))
  return (
    <Field label={label}>
      {({ id }) => (
        <Select id={id} value={value ?? ''} onChange={(event) => { onChange(event.target.value) }}>
          <option value="">All</option>
          {[...distinct].map(([key, name]) => (
            <option key={key} value={key}>{name}</option>
          ))}
        </Select>
      )}
    </Field>
  )
}

// The enrolled payroll staff; enrolling and editing are offered only over a list that loaded.
export function PayrollStaffTab() {
  const list = useQuery(PayrollQueries.staff())
  const candidates = useQuery(PayrollQueries.candidates())
  const { formatCurrency } = useSettings()
  const [filter, setFilter] = useState<StaffFilter>({ bankId: null, attendanceGroupId: null, pension: 'all' })
  const [sort, setSort] = useState<{ field: keyof PayrollStaff; direction: SortDirection }>({ field: 'staff', direction: 'asc' })
  const [editing, setEditing] = useState<Editing>(null)
  const [removing, setRemoving] = useState<PayrollStaff | null>(null)
  const document = loadedDocumentOf(list, () => [])
  const waiting = candidates.data ?? []
  const reload = () => Promise.all([list.refetch(), candidates.refetch()])
  const closeRemoving = () => { setRemoving(null) }
  const columns: DataColumn<PayrollStaff>[] = [
    { key: 'staff', header: 'Staff', sortable: true, render: (row) => <Button size="sm" variant="ghost" onClick={() => { setEditing({ member: row }) }}><bdi>{row.staff}</bdi></Button> },
    { key: 'outlet', header: 'Outlet', sortable: true, render: (row) => <bdi>{row.outlet}</bdi> },
    { key: 'bank', header: 'Bank', sortable: true, render: (row) => <bdi>{row.bank}</bdi> },
    { key: 'accountNo', header: 'Account number' },
    { key: 'attendanceGroup', header: 'Attendance group', sortable: true, render: (row) => <bdi>{row.attendanceGroup}</bdi> },
    { key: 'pension', header: 'Pension', render: (row) => PensionWords[pensionState(row)] },
    { key: 'salary', header: 'Configured pay', sortable: true, className: 'num', render: (row) => formatCurrency(row.salary) },
    {
      key: 'actions',
      header: <span className="kit-visually-hidden">Actions</span>,
      className: 'payroll-actions',
      render: (row) => <Button size="sm" variant="ghost" aria-label={`Remove ${isolatedText(row.staff)} from payroll`} onClick={() => { setRemoving(row) }}>Remove</Button>,
    },
  ]
  const order = (rows: readonly PayrollStaff[]) => [...rows].sort((a, b) => (sort.direction === 'asc' ? 1 : -1) * compareValues(a[sort.field], b[sort.field]))
  const shown = (rows: readonly PayrollStaff[]) => order(rows.filter((row) => matchesStaffFilter(row, filter)))
  const loadedRows = document.state === 'loaded' ? document.document : []
  const idChoice = (value: string): number | null => (value === '' ? null : Number(value))
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title
          title="Payroll staff"
          actions={
            <>
              <Button size="sm" disabled={document.state !== 'loaded'} onClick={() => { if (document.state === 'loaded') downloadCsv(datedCsvName('payroll-staff'), staffCsvRows(shown(document.document))) }}>Export CSV</Button>
              <Button size="sm" variant="primary" disabled={document.state !== 'loaded' || waiting.length === 0} onClick={() => { setEditing({ member: null }) }}>
                Enrol staff ({String(waiting.length)})
              </Button>
            </>
          }
        />
        <div className="payroll-filters">
          <DistinctChoice label="Bank" value={filter.bankId} options={loadedRows.map((row) => [row.bankId, row.bank])} onChange={(value) => { setFilter({ ...filter, bankId: idChoice(value) }) }} />
          <DistinctChoice label="Attendance group" value={filter.attendanceGroupId} options={loadedRows.map((row) => [row.attendanceGroupId, row.attendanceGroup])} onChange={(value) => { setFilter({ ...filter, attendanceGroupId: idChoice(value) }) }} />
          <Field label="Pension">
            {({ id }) => (
              <Select id={id} value={filter.pension} onChange={(event) => { setFilter({ ...filter, pension: event.target.value as PensionFilter }) }}>
                <option value="all">All</option>
                <option value="assigned">Assigned</option>
                <option value="unassigned">Unassigned</option>
                <option value="exempt">Exempt</option>
              </Select>
            )}
          </Field>
        </div>
      </DataPage.StickyHeader>
      <LoadedDocumentGate document={document} failure="Payroll staff could not be loaded." retry={() => void list.refetch()}>
        {(rows) => (
          <DataPage.Table
            columns={columns}
            rows={shown(rows)}
            getRowKey={(row) => row.staffId}
            sortField={sort.field}
            sortDirection={sort.direction}
            onSort={(field) => { setSort({ field: field, direction: sort.field === field && sort.direction === 'asc' ? 'desc' : 'asc' }) }}
            emptyTitle="No payroll staff"
          />
        )}
      </LoadedDocumentGate>
      {removing && (
        <RecordConfirmDialog
          key={removing.staffId}
          {...recordRemoval(EnrolmentWrites.remove, removing.staffId, { kind: 'payroll-staff-removal', readBack: enrolmentReadBacks.remove, reload, success: 'Payroll staff removed', failure: RemoveFailure, refusal: 'fixed', onDone: closeRemoving })}
          onClose={closeRemoving}
          title="Remove payroll staff?"
          message={<><bdi>{removing.staff}</bdi> will be taken off payroll. Staff with wages in past payrolls cannot be removed.</>}
          confirmLabel="Remove"
          variant="danger"
        />
      )}
      {editing && document.state === 'loaded' && <EnrolDialog member={editing.member} candidates={waiting} reload={reload} onClose={() => { setEditing(null) }} />}
    </DataPage>
  )
}
