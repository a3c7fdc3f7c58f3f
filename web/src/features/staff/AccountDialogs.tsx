import { useState } from 'react'
import { describeError } from '../../platform/api/describeError.ts'
import { Field, Select, TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { useStaffStaleness, useUserGroups } from './staffQueries.ts'
import type { StaffRecord } from './staffReaders.ts'
import { StaffService } from './staffService.ts'
import { passwordProblems } from './accountRules.ts'

interface DialogProps {
  staff: StaffRecord
  onClose: () => void
}

// One submission at a time; the dialog shows a refusal in the service's words.
function useSubmission(fallback: string) {
  const [busy, setBusy] = useState(false)
  const [error, setError] = useState<string | null>(null)
  const submit = async (work: () => Promise<unknown>): Promise<boolean> => {
    if (busy) return false
    setBusy(true)
    setError(null)
    try {
      await work()
      return true
    } catch (failure) {
      setError(describeError(failure, fallback))
      return false
    } finally {
      setBusy(false)
    }
  }
  return { busy, error, submit }
}

function GroupChoice({ value, onChange }: { value: string; onChange: (value: string) => void }) {
  const groups = useUserGroups()
  return (
    <Field label="User Group">
      {({ id }) => (
        <Select id={id} value={value} onChange={(event) => { onChange(event.target.value) }}>
          <option value="">No user group</option>
          {(groups.data ?? []).map((group) => (
            <option key={group.id} value={String(group.id)}>{group.description}</option>
          ))}
        </Select>
      )}
    </Field>
  )
}

const groupIdOf = (value: string): number | null => (value === '' ? null : Number(value))

// The passwords live only in these fields: never in a cache, a log or storage.
export function CreateAccountDialog({ staff, onClose }: DialogProps) {
  const stale = useStaffStaleness()
  const submission = useSubmission('An error occurred')
  const [username, setUsername] = useState('')
  const [password, setPassword] = useState('')
  const [confirmation, setConfirmation] = useState('')
  const [group, setGroup] = useState('')
  const [checked, setChecked] = useState(false)
  const problems = { ...passwordProblems(password, confirmation), ...(username.trim() === '' ? { username: 'Required' } : {}) }
  const save = async (): Promise<void> => {
    setChecked(true)
    if (Object.keys(problems).length > 0) return
    const done = await submission.submit(() => StaffService.createUserAccount(staff.staffId, { username: username.trim(), password, groupId: groupIdOf(group) }))
    if (!done) return
    showToast('User account created', 'success')
    void stale.staff()
    onClose()
  }
  return (
    <FormDialog open onClose={onClose} title={`Create Account: ${staff.fullName}`} onSubmit={() => void save()} busy={submission.busy} error={submission.error} submitLabel="Create Account">
      <TextField label="Username *" value={username} autoComplete="off" error={checked ? problems.username : undefined} onChange={(event) => { setUsername(event.target.value) }} />
      <TextField label="Password *" type="password" autoComplete="new-password" value={password} error={checked ? problems.password : undefined} onChange={(event) => { setPassword(event.target.value) }} />
      <TextField label="Confirm Password *" type="password" autoComplete="new-password" value={confirmation} error={checked ? problems.confirmation : undefined} onChange={(event) => { setConfirmation(event.target.value) }} />
      <GroupChoice value={group} onChange={setGroup} />
    </FormDialog>
  )
}

export function ChangePasswordDialog({ staff, onClose }: DialogProps) {
  const submission = useSubmission('Failed to change password')
  const [password, setPassword] = useState('')
  const [confirmation, setConfirmation] = useState('')
  const [checked, setChecked] = useState(false)
  const problems = passwordProblems(password, confirmation)
  const save = async (): Promise<void> => {
    setChecked(true)
    if (Object.keys(problems).length > 0) return
    if (!(await submission.submit(() => StaffService.changePassword(staff.staffId, password)))) return
    showToast('Password changed', 'success')
    onClose()
  }
  return (
    <FormDialog open onClose={onClose} title={`Change Password: ${staff.fullName}`} onSubmit={() => void save()} busy={submission.busy} error={submission.error} submitLabel="Change Password">
      <TextField label="Password *" type="password" autoComplete="new-password" value={password} error={checked ? problems.password : undefined} onChange={(event) => { setPassword(event.target.value) }} />
      <TextField label="Confirm Password *" type="password" autoComplete="new-password" value={confirmation} error={checked ? problems.confirmation : undefined} onChange={(event) => { setConfirmation(event.target.value) }} />
    </FormDialog>
  )
}

export function UserGroupDialog({ staff, onClose }: DialogProps) {
  const stale = useStaffStaleness()
  const submission = useSubmission('Failed to update user group')
  const [group, setGroup] = useState(staff.userGroupId === null ? '' : String(staff.userGroupId))
  const save = async (): Promise<void> => {
    if (!(await submission.submit(() => StaffService.updateUserAccount(staff.staffId, groupIdOf(group))))) return
    showToast('User group updated', 'success')
    void stale.staff()
    onClose()
  }
  return (
    <FormDialog open onClose={onClose} title={`Update User Group: ${staff.fullName}`} onSubmit={() => void save()} busy={submission.busy} error={submission.error}>
      <p className="muted">The user group linked to the staff member&apos;s designation takes precedence over the group assigned here.</p>
      <GroupChoice value={group} onChange={setGroup} />
    </FormDialog>
  )
}
