import { useState } from 'react'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { DeleteRecordDialog } from './DeleteRecordDialog.tsx'
import { GroupChoice } from './GroupChoice.tsx'
import { OwnedRoles } from './OwnedRoles.tsx'
import { RecordButtons } from './RecordButtons.tsx'
import { useDesignationRoles, useDesignations, useStaffStaleness } from './staffQueries.ts'
import { useSubmission } from './useSubmission.ts'
import type { Designation } from './staffReaders.ts'
import { StaffService } from './staffService.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

function DesignationDialog({ designation, onClose }: { designation: Designation | null; onClose: () => void }) {
  const stale = useStaffStaleness()
  const submission = useSubmission('An error occurred')
  const [name, setName] = useState(designation?.description ?? '')
  const [group, setGroup] = useState(designation?.groupId ? String(designation.groupId) : '')
  const [checked, setChecked] = useState(false)
  const save = async (): Promise<void> => {
    setChecked(true)
    if (name.trim() === '') return
    const groupId = group === '' ? null : Number(group)
    const done = await submission.submit(() => (designation ? StaffService.updateDesignation(designation.id, name.trim(), groupId) : StaffService.createDesignation(name.trim(), groupId)))
    if (!done) return
    showToast(designation ? 'Designation updated' : 'Designation created', 'success')
    void stale.designations()
    onClose()
  }
  return (
    <FormDialog open onClose={onClose} title={designation ? 'Edit Designation' : 'New Designation'} onSubmit={() => void save()} busy={submission.busy} error={submission.error}>
      <TextField label="Name *" value={name} error={checked && name.trim() === '' ? 'Name is required' : undefined} onChange={(event) => { setName(event.target.value) }} />
      <GroupChoice value={group} onChange={setGroup} />
    </FormDialog>
  )
}

// The roles a designation gives whoever holds it, besides its linked group's.
function DesignationRolesDialog({ designation, onClose }: { designation: Designation; onClose: () => void }) {
  const assigned = useDesignationRoles(designation.id)
  const stale = useStaffStaleness()
  return (
    <Modal open onClose={onClose} title={`Roles: ${designation.description}`} width="lg">
      <OwnedRoles
        ownerName={designation.description}
        assigned={{ roleIds: assigned.data, error: assigned.error }}
        setOne={(roleId, enabled) => StaffService.setDesignationRole(designation.id, roleId, enabled)}
        onChanged={() => void stale.designations()}
      />
    </Modal>
  )
}

type Editing = { kind: 'edit' | 'roles'; designation: Designation | null } | { kind: 'delete'; designation: Designation } | null

export function DesignationsTab() {
  const designations = useDesignations()
  const stale = useStaffStaleness()
  const [editing, setEditing] = useState<Editing>(null)
  const rows = [...(designations.data ?? [])].sort((a, b) => b.id - a.id)
  const columns: DataColumn<Designation>[] = [
    { key: 'description', header: 'Designation', render: (row) => <bdi>{row.description}</bdi> },
    { key: 'groupName', header: 'User Group', render: (row) => (row.groupName ? <Badge tone={row.isGroupOwned ? 'success' : 'info'}><bdi>{row.groupName}</bdi></Badge> : '—') },
    {
      key: 'actions',
      header: <span className="kit-visually-hidden">Actions</span>,
      render: (row) => (
        <span className="staff-row-buttons">
          <Button size="sm" aria-label={`Roles of ${isolatedText(row.description)}`} onClick={() => { setEditing({ kind: 'roles', designation: row }) }}>Roles</Button>
          <RecordButtons onEdit={() => { setEditing({ kind: 'edit', designation: row }) }} onDelete={() => { setEditing({ kind: 'delete', designation: row }) }} />
        </span>
      ),
    },
  ]
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="Designations" actions={<Button size="sm" variant="primary" onClick={() => { setEditing({ kind: 'edit', designation: null }) }}>New Designation</Button>} />
      </DataPage.StickyHeader>
      <DataPage.Table
        columns={columns}
        rows={rows}
        getRowKey={(row) => row.id}
        isLoading={designations.isPending}
        isError={designations.isError}
        error={describeError(designations.error)}
        onRetry={() => void designations.refetch()}
        emptyTitle="No designations"
      />
      {editing?.kind === 'edit' && <DesignationDialog designation={editing.designation} onClose={() => { setEditing(null) }} />}
      {editing?.kind === 'roles' && editing.designation && <DesignationRolesDialog designation={editing.designation} onClose={() => { setEditing(null) }} />}
      {editing?.kind === 'delete' && (
        <DeleteRecordDialog
          title="Delete Designation"
          name={editing.designation.description}
          run={() => StaffService.deleteDesignation(editing.designation.id)}
          done={() => {
            void stale.designations()
            void stale.staff()
          }}
          onClose={() => { setEditing(null) }}
        />
      )}
    </DataPage>
  )
}
