import { useState } from 'react'
import { describeError } from '../../platform/api/describeError.ts'
import { Button } from '../../kit/Button.tsx'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { GroupChoice } from './GroupChoice.tsx'
import { useStaffStaleness } from './staffQueries.ts'
import { StaffService } from './staffService.ts'

// A designation made from the staff form, with its user group chosen or made here too.
export function NewDesignationDialog({ onClose, onCreated }: { onClose: () => void; onCreated: (designationId: number) => void }) {
  const stale = useStaffStaleness()
  const [name, setName] = useState('')
  const [group, setGroup] = useState('')
  const [newGroup, setNewGroup] = useState<string | null>(null)
  const [checked, setChecked] = useState(false)
  const [busy, setBusy] = useState(false)
  const [error, setError] = useState<string | null>(null)

  const save = async (): Promise<void> => {
    setChecked(true)
    if (name.trim() === '' || (newGroup !== null && newGroup.trim() === '')) return
    setBusy(true)
    setError(null)
    try {
      const groupId = newGroup !== null ? await StaffService.createUserGroup(newGroup.trim(), []) : group === '' ? null : Number(group)
      if (newGroup !== null) void stale.userGroups()
      const created = await StaffService.createDesignation(name.trim(), groupId)
      await stale.designations()
      if (created !== null) onCreated(created)
      onClose()
    } catch (failure) {
      setError(describeError(failure, 'An error occurred'))
    } finally {
      setBusy(false)
    }
  }

  return (
    <FormDialog open onClose={onClose} title="New Designation" onSubmit={() => void save()} busy={busy} error={error} submitLabel="Create">
      <TextField label="Name *" value={name} error={checked && name.trim() === '' ? 'Name is required' : undefined} onChange={(event) => { setName(event.target.value) }} />
      {newGroup === null ? (
        <GroupChoice value={group} onChange={setGroup} trailing={<Button size="sm" variant="ghost" onClick={() => { setNewGroup('') }}>New User Group</Button>} />
      ) : (
        <TextField
          label="New User Group *"
          value={newGroup}
          error={checked && newGroup.trim() === '' ? 'Required' : undefined}
          trailing={<Button size="sm" variant="ghost" onClick={() => { setNewGroup(null) }}>Choose existing</Button>}
          onChange={(event) => { setNewGroup(event.target.value) }}
        />
      )}
    </FormDialog>
  )
}
