import { useState } from 'react'
import { Link } from 'react-router-dom'
import { describeError } from '../../platform/api/describeError.ts'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'
import { DeleteRecordDialog } from './DeleteRecordDialog.tsx'
import { RecordButtons } from './RecordButtons.tsx'
import { everyRoleId } from './roleAssignment.ts'
import { staffPaths } from './staffPaths.ts'
import { useAllRoles, useStaffStaleness, useUserGroups } from './staffQueries.ts'
import type { RoleGroup, UserGroup } from './staffReaders.ts'
import { StaffService } from './staffService.ts'
import { roleNamesOf } from './userGroupRoles.ts'

function GroupDialog({ group, catalogue, onClose }: { group: UserGroup | null; catalogue: readonly RoleGroup[]; onClose: () => void }) {
  const stale = useStaffStaleness()
  const [name, setName] = useState(group?.description ?? '')
  const [chosen, setChosen] = useState<ReadonlySet<number>>(new Set())
  const [checked, setChecked] = useState(false)
  const [busy, setBusy] = useState(false)
  const [error, setError] = useState<string | null>(null)
  const save = async (): Promise<void> => {
    setChecked(true)
    if (name.trim() === '') return
    setBusy(true)
    setError(null)
    try {
      if (group) await StaffService.updateUserGroup(group.id, name.trim(), await StaffService.getGroupRoles(group.id))
      else await StaffService.createUserGroup(name.trim(), [...chosen])
      showToast(group ? 'User group updated' : 'User group created', 'success')
      void stale.userGroups()
      onClose()
    } catch (failure) {
      setError(describeError(failure, group ? 'Could not update the user group.' : 'An error occurred'))
    } finally {
      setBusy(false)
    }
  }
  const roles = catalogue.flatMap((entry) => entry.roles).filter((role, index, all) => all.findIndex((other) => other.roleId === role.roleId) === index)
  return (
    <FormDialog open onClose={onClose} title={group ? 'Edit User Group' : 'New User Group'} onSubmit={() => void save()} busy={busy} error={error}>
      <TextField label="Name *" value={name} error={checked && name.trim() === '' ? 'Name is required' : undefined} onChange={(event) => { setName(event.target.value) }} />
      {!group && (
        <fieldset className="staff-role-choice">
          <legend>Roles ({chosen.size} of {everyRoleId(catalogue).length})</legend>
          {roles.map((role) => (
            <Checkbox
              key={role.roleId}
              className="staff-check"
              label={role.description || role.name}
              checked={chosen.has(role.roleId)}
              onChange={() => {
                const next = new Set(chosen)
                if (next.has(role.roleId)) next.delete(role.roleId)
                else next.add(role.roleId)
                setChosen(next)
              }}
            />
          ))}
        </fieldset>
      )}
    </FormDialog>
  )
}

type Editing = { kind: 'edit'; group: UserGroup | null } | { kind: 'delete'; group: UserGroup } | null

export function UserGroupsTab() {
  const groups = useUserGroups()
  const catalogue = useAllRoles()
  const stale = useStaffStaleness()
  const [editing, setEditing] = useState<Editing>(null)
  const [search, setSearch] = useState('')
  const roleGroups = catalogue.data?.groups ?? []
  const rows = [...(groups.data ?? [])]
    .sort((a, b) => b.id - a.id)
    .filter((group) => group.description.toLowerCase().includes(search.trim().toLowerCase()))
  const columns: DataColumn<UserGroup>[] = [
    { key: 'description', header: 'User Group', render: (row) => <Link to={staffPaths.userGroup(row.id)}><bdi>{row.description}</bdi></Link> },
    { key: 'roles', header: 'Roles', render: (row) => <span className="staff-role-list">{roleNamesOf(row.roleString, roleGroups) || '—'}</span> },
    { key: 'userCount', header: 'Users', className: 'num', render: (row) => String(row.userCount) },
    {
      key: 'actions',
      header: <span className="kit-visually-hidden">Actions</span>,
      render: (row) => <RecordButtons onEdit={() => { setEditing({ kind: 'edit', group: row }) }} onDelete={() => { setEditing({ kind: 'delete', group: row }) }} />,
    },
  ]
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="User Groups" actions={<Button size="sm" variant="primary" onClick={() => { setEditing({ kind: 'edit', group: null }) }}>New User Group</Button>} />
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search user groups" />
      </DataPage.StickyHeader>
      <DataPage.Table
        columns={columns}
        rows={rows}
        getRowKey={(row) => row.id}
        isLoading={groups.isPending}
        isError={groups.isError}
        error={groups.isError ? describeError(groups.error, 'Could not load user groups.') : null}
        onRetry={() => void groups.refetch()}
        emptyTitle="No user groups"
      />
      {editing?.kind === 'edit' && <GroupDialog group={editing.group} catalogue={roleGroups} onClose={() => { setEditing(null) }} />}
      {editing?.kind === 'delete' && (
        <DeleteRecordDialog
          title="Delete User Group"
          name={editing.group.description}
          run={() => StaffService.deleteUserGroup(editing.group.id)}
          done={() => {
            void stale.userGroups()
            void stale.staff()
          }}
          onClose={() => { setEditing(null) }}
        />
      )}
    </DataPage>
  )
}
