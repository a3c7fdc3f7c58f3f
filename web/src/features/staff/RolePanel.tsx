import { useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { SearchBar } from '../../kit/SearchBar.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { everyRoleId, useRoleAssignment, visibleRoleGroups, type RoleAssignmentCalls } from './roleAssignment.ts'
import type { RoleGroup } from './staffReaders.ts'
import { isolatedText } from '../../kit/isolatedText.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'

interface RolePanelProps {
  ownerName: string
  catalogue: readonly RoleGroup[]
  assigned: readonly number[] | undefined
  calls: RoleAssignmentCalls
  onChanged?: () => void
}

type Bulk = 'apply' | 'remove' | null

// The roles of an account or a user group, switched one at a time; an
// account also takes every role or none at once.
export function RolePanel({ ownerName, catalogue, assigned: loaded, calls, onChanged }: RolePanelProps) {
  const roles = useRoleAssignment(loaded, calls)
  const [onlyAssigned, setOnlyAssigned] = useState(false)
  const [search, setSearch] = useState('')
  const [bulk, setBulk] = useState<Bulk>(null)
  const groups = visibleRoleGroups(catalogue, { assigned: roles.assigned, onlyAssigned, search })
  const busy = roles.pending !== null

  const toggle = async (roleId: number): Promise<void> => {
    if (await roles.toggle(roleId)) onChanged?.()
  }
  const confirmBulk = async (): Promise<void> => {
    const applying = bulk === 'apply'
    const done = await roles.setAll(applying ? everyRoleId(catalogue) : [])
    setBulk(null)
    if (!done) return
    showToast(applying ? 'All available roles applied successfully.' : 'All assigned roles removed successfully.', 'success')
    onChanged?.()
  }

  return (
    <div className="staff-roles">
      <div className="staff-roles__tools">
        <SearchBar value={search} onChange={setSearch} placeholder="Search roles" size="small" />
        <div role="group" aria-label="Roles shown" className="staff-chips">
          <Button size="sm" selected={!onlyAssigned} onClick={() => { setOnlyAssigned(false) }}>All roles</Button>
          <Button size="sm" selected={onlyAssigned} onClick={() => { setOnlyAssigned(true) }}>Assigned roles</Button>
        </div>
        {calls.setAll && (
          <div className="staff-roles__bulk">
            <Button size="sm" disabled={busy} onClick={() => { setBulk('apply') }}>Apply All Roles</Button>
            <Button size="sm" variant="danger" disabled={busy} onClick={() => { setBulk('remove') }}>Remove All Roles</Button>
          </div>
        )}
      </div>
      {roles.failure && <Alert>{roles.failure}</Alert>}
      {groups.length === 0 && <p className="muted">No roles to show.</p>}
      {groups.map((group) => (
        <fieldset key={group.groupId} className="staff-roles__group">
          <legend>{group.groupName}</legend>
          {group.roles.map((role) => (
            <Checkbox
              key={role.roleId}
              className="staff-roles__role"
              role="switch"
              label={
                <>
                  <strong>{role.description || role.name}</strong>
                  {role.description && role.name && role.name !== role.description && <small className="muted"> {role.name}</small>}
                </>
              }
              checked={roles.assigned.has(role.roleId)}
              aria-busy={roles.pending === role.roleId}
              disabled={busy}
              onChange={() => void toggle(role.roleId)}
            />
          ))}
        </fieldset>
      ))}
      <ConfirmDialog
        open={bulk !== null}
        onClose={() => { if (!busy) setBulk(null) }}
        onConfirm={() => void confirmBulk()}
        variant={bulk === 'apply' ? 'primary' : 'danger'}
        title={bulk === 'apply' ? 'Apply All Roles' : 'Remove All Roles'}
        message={bulk === 'apply' ? `Apply all available roles to ${isolatedText(ownerName)}?` : `Remove all assigned roles from ${isolatedText(ownerName)}?`}
        loading={roles.pending === 'all'}
      />
    </div>
  )
}
