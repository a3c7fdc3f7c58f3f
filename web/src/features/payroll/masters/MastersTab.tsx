import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Button } from '../../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../../kit/dataPage/index.ts'
import { RecordConfirmDialog } from '../../../shared/humanResources/RecordConfirmDialog.tsx'
import { recordRemoval } from '../../../shared/humanResources/recordRemoval.ts'
import { MasterDialog } from './MasterDialog.tsx'
import { byCode, masterWrites, type MasterKind, type MasterRecord } from './payrollMasters.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'
import { PayrollQueries } from '../payrollQueries.ts'

type Editing = { kind: 'edit'; record: MasterRecord | null } | { kind: 'delete'; record: MasterRecord } | null

// The list of payroll banks or pension managers, sorted by code.
export function MastersTab({ kind }: { kind: MasterKind }) {
  const list = useQuery(PayrollQueries.masters(kind))
  const [descending, setDescending] = useState(false)
  const [editing, setEditing] = useState<Editing>(null)
  const reload = () => list.refetch()
  const close = () => { setEditing(null) }
  const columns: DataColumn<MasterRecord>[] = [
    { key: 'code', header: 'Code', sortable: true, render: (row) => <bdi>{row.code}</bdi> },
    { key: 'name', header: 'Name', render: (row) => <bdi>{row.name}</bdi> },
    {
      key: 'actions',
      header: <span className="kit-visually-hidden">Actions</span>,
      className: 'payroll-actions',
      render: (row) => (
        <>
          <Button size="sm" variant="ghost" aria-label={`Edit ${isolatedText(row.name)}`} onClick={() => { setEditing({ kind: 'edit', record: row }) }}>Edit</Button>
          <Button size="sm" variant="ghost" aria-label={`Delete ${isolatedText(row.name)}`} onClick={() => { setEditing({ kind: 'delete', record: row }) }}>Delete</Button>
        </>
      ),
    },
  ]
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title={kind.title} actions={<Button size="sm" variant="primary" onClick={() => { setEditing({ kind: 'edit', record: null }) }}>{kind.addLabel}</Button>} />
      </DataPage.StickyHeader>
      <DataPage.Table
        columns={columns}
        rows={byCode(list.data ?? [], descending)}
        getRowKey={(row) => row.id}
        sortField="code"
        sortDirection={descending ? 'desc' : 'asc'}
        onSort={() => { setDescending(!descending) }}
        isLoading={list.isPending}
        isError={list.isError}
        error={list.error}
        onRetry={() => void list.refetch()}
        emptyTitle={`No ${kind.title.toLowerCase()}`}
      />
      {editing?.kind === 'edit' && <MasterDialog kind={kind} editing={editing.record} reload={reload} onClose={close} />}
      {editing?.kind === 'delete' && (
        <RecordConfirmDialog
          key={editing.record.id}
          {...recordRemoval(masterWrites(kind).remove, editing.record.id, { kind: `payroll-${kind.key}-removal`, readBack: masterWrites(kind).removed, reload, success: kind.deleted, failure: kind.deleteFailed, refusal: 'fixed', onDone: close, onRefused: close })}
          onClose={close}
          title={kind.deleteTitle}
          message={`${isolatedText(editing.record.name)} will be permanently deleted. Records assigned to payroll staff cannot be deleted.`}
          confirmLabel="Delete"
        />
      )}
    </DataPage>
  )
}
