import { useState } from 'react'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { GroupChoice } from './GroupChoice.tsx'
import { useStaffStaleness } from './staffQueries.ts'
import { useSubmission } from './useSubmission.ts'
import type { StaffRecord } from './staffReaders.ts'
import { StaffService } from './staffService.ts'
import { passwordProblems } from './accountRules.ts'

interface DialogProps {
  staff: StaffRecord
  onClose: () => void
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
    <FormDialog open onClose={onClose} title={<>Create Account: <bdi>{staff.fullName}</bdi></>} onSubmit={() => void save()} busy={submission.busy} error={submission.error} submitLabel="Create Account">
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
    <FormDialog open onClose={onClose} title={<>Change Password: <bdi>{staff.fullName}</bdi></>} onSubmit={() => void save()} busy={submission.busy} error={submission.error} submitLabel="Change Password">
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
    <FormDialog open onClose={onClose} title={<>Update User Group: <bdi>{staff.fullName}</bdi></>} onSubmit={() => void save()} busy={submission.busy} error={submission.error}>
      <p className="muted">The user group linked to the staff member&apos;s designation takes precedence over the group assigned here.</p>
      <GroupChoice value={group} onChange={setGroup} />
    </FormDialog>
  )
}
