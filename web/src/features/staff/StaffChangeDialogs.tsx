import { useState, type ReactNode } from 'react'
import { describeError } from '../../platform/api/describeError.ts'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { Field, TextArea } from '../../kit/Field.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { RolePanel } from './RolePanel.tsx'
import { useStaffRoles, useStaffStaleness } from './staffQueries.ts'
import type { StaffRecord } from './staffReaders.ts'
import { StaffService } from './staffService.ts'

export function AccountRolesDialog({ staff, onClose }: { staff: StaffRecord; onClose: () => void }) {
  const roles = useStaffRoles(staff.staffId)
  const stale = useStaffStaleness()
  return (
    <Modal open onClose={onClose} title={<>Assign Roles: <bdi>{staff.fullName}</bdi></>} width="lg">
      {roles.isPending && <p role="status">Loading roles...</p>}
      {roles.isError && <p role="alert">{describeError(roles.error, 'An error occurred')}</p>}
      {roles.data && (
        <RolePanel
          ownerName={staff.fullName}
          catalogue={roles.data.groups}
          assigned={roles.data.assignedRoleIds}
          calls={{
            setOne: (roleId, enabled) => StaffService.setUserRole(staff.staffId, roleId, enabled),
            setAll: (roleIds) => StaffService.setUserRoles(staff.staffId, roleIds),
          }}
          onChanged={() => void stale.roles(staff.staffId)}
        />
      )}
    </Modal>
  )
}

// A confirmation whose failure stays inside it.
export function ConfirmedChange({ title, message, confirmLabel, run, done, onClose, children, check }: {
  title: string
  message: string
  confirmLabel: string
  run: () => Promise<unknown>
  done: () => void
  onClose: () => void
  children?: ReactNode
  // False keeps the dialog open without a call (a required field is empty).
  check?: () => boolean
}) {
  const [busy, setBusy] = useState(false)
  const [error, setError] = useState<string | null>(null)
  const confirm = async (): Promise<void> => {
    if (busy || (check && !check())) return
    setBusy(true)
    setError(null)
    try {
      await run()
      done()
    } catch (failure) {
      setError(describeError(failure, 'An error occurred'))
    } finally {
      setBusy(false)
    }
  }
  return (
    <ConfirmDialog open onClose={onClose} onConfirm={() => void confirm()} title={title} message={message} confirmLabel={confirmLabel} loading={busy} error={error}>
      {children}
    </ConfirmDialog>
  )
}

export function DisengageDialog({ staff, onClose, done }: { staff: StaffRecord; onClose: () => void; done: () => void }) {
  const [remarks, setRemarks] = useState('')
  const [checked, setChecked] = useState(false)
  const missing = remarks.trim() === ''
  return (
    <ConfirmedChange
      title="Disengage Staff"
      message="This will mark the staff member as disengaged and deactivate their account."
      confirmLabel="Disengage"
      check={() => {
        setChecked(true)
        return !missing
      }}
      run={() => StaffService.disengageStaff(staff.staffId, remarks.trim())}
      done={done}
      onClose={onClose}
    >
      <Field label="Remarks *" error={checked && missing ? 'Remarks are required' : undefined}>
        {({ id, describedBy }) => <TextArea id={id} aria-describedby={describedBy} value={remarks} onChange={(event) => { setRemarks(event.target.value) }} />}
      </Field>
    </ConfirmedChange>
  )
}

