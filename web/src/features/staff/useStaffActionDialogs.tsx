import { useState, type ReactNode } from 'react'
import { useNavigate } from 'react-router-dom'
import { describeError } from '../../platform/api/describeError.ts'
import { showToast } from '../../kit/toastStore.ts'
import { ChangePasswordDialog, CreateAccountDialog, UserGroupDialog } from './AccountDialogs.tsx'
import { AccountRolesDialog, ConfirmedChange, DisengageDialog } from './StaffChangeDialogs.tsx'
import { useStaffStaleness } from './staffQueries.ts'
import type { StaffRecord } from './staffReaders.ts'
import type { StaffAction } from './staffRights.ts'
import { StaffService } from './staffService.ts'
import { staffPaths } from './staffPaths.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

type Open = { action: StaffAction; staff: StaffRecord } | null

// The actions of a staff row or the details view, with their dialogs.
export function useStaffActionDialogs(afterDelete?: () => void) {
  const [open, setOpen] = useState<Open>(null)
  const stale = useStaffStaleness()
  const navigate = useNavigate()
  const close = (): void => { setOpen(null) }
  const changed = (message: string) => () => {
    showToast(message, 'success')
    void stale.staff()
    close()
  }

  const setStatus = async (staff: StaffRecord): Promise<void> => {
    try {
      await StaffService.setStatus(staff.staffId, !staff.active)
      showToast(staff.active ? 'Staff member set on leave' : 'Staff member set active', 'success')
      void stale.staff()
    } catch (failure) {
      showToast(describeError(failure, 'An error occurred'), 'error')
    }
  }

  const start = (action: StaffAction, staff: StaffRecord): void => {
    if (action === 'details') navigate(staffPaths.details(staff.staffId))
    else if (action === 'edit') navigate(staffPaths.edit(staff.staffId))
    else if (action === 'status') void setStatus(staff)
    else setOpen({ action, staff })
  }

  let dialog: ReactNode = null
  if (open) {
    const { action, staff } = open
    if (action === 'disengage') dialog = <DisengageDialog staff={staff} onClose={close} done={changed('Staff member disengaged')} />
    if (action === 're-engage')
      dialog = (
        <ConfirmedChange title="Re-engage Staff" message={`Re-engage ${isolatedText(staff.fullName)}? This will mark them as active again.`} confirmLabel="Re-engage" run={() => StaffService.reEngageStaff(staff.staffId)} done={changed('Staff member re-engaged')} onClose={close} />
      )
    if (action === 'delete')
      dialog = (
        <ConfirmedChange
          title="Delete Staff"
          message={`Delete ${isolatedText(staff.fullName)}? This cannot be undone.`}
          confirmLabel="Delete"
          run={() => StaffService.deleteStaff(staff.staffId)}
          done={() => {
            changed('Staff member deleted')()
            afterDelete?.()
          }}
          onClose={close}
        />
      )
    if (action === 'create-account') dialog = <CreateAccountDialog staff={staff} onClose={close} />
    if (action === 'password') dialog = <ChangePasswordDialog staff={staff} onClose={close} />
    if (action === 'user-group') dialog = <UserGroupDialog staff={staff} onClose={close} />
    if (action === 'roles') dialog = <AccountRolesDialog staff={staff} onClose={close} />
  }
  return { start, dialog }
}
