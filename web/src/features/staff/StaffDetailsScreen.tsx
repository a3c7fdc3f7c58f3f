import { useState } from 'react'
import { useNavigate } from 'react-router-dom'
import { useQuery } from '@tanstack/react-query'
import { describeError } from '../../platform/api/describeError.ts'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { GuarantorFields } from './GuarantorFields.tsx'
import { emptyGuarantor, formValuesOf, guarantorComplete, GuarantorRequiredText, payloadOf } from './staffForm.ts'
import { britishDate, effectiveGroupOf, isSystemAccount, outletText, statusOf, yearsText } from './staffModel.ts'
import { StaffStatusBadge } from './StaffListTab.tsx'
import { useStaffActionDialogs } from './useStaffActionDialogs.tsx'
import type { StaffDetailPanel } from './staffDetailPanel.ts'
import { staffPaths } from './staffPaths.ts'
import { useStaffDetail, useStaffStaleness } from './staffQueries.ts'
import type { StaffRecord } from './staffReaders.ts'
import { staffActionsOf, StaffActionLabels, type StaffRights } from './staffRights.ts'
import { StaffService } from './staffService.ts'
import { timelineOf } from './staffTimeline.ts'
import { staffTimelineQuery } from './conductQueries.ts'

// The save replaces the whole guarantor list, so it is built from the record
// as the service holds it now, not as this page last read it.
function AddGuarantorDialog({ staffId, onClose }: { staffId: number; onClose: () => void }) {
  const detail = useStaffDetail(staffId)
  const stale = useStaffStaleness()
  const [values, setValues] = useState(emptyGuarantor())
  const [busy, setBusy] = useState(false)
  const [error, setError] = useState<string | null>(null)
  const save = async (): Promise<void> => {
    if (!guarantorComplete(values)) {
      setError(GuarantorRequiredText)
      return
    }
    setBusy(true)
    setError(null)
    try {
      const current = await detail.refetch({ throwOnError: true })
      if (!current.data) throw new Error('Staff record not found.')
      const form = formValuesOf(current.data)
      await StaffService.updateStaff(staffId, payloadOf({ ...form, guarantors: [...form.guarantors, values] }))
      showToast('Guarantor added', 'success')
      void stale.staff()
      onClose()
    } catch (failure) {
      setError(describeError(failure, 'Could not add guarantor.'))
    } finally {
      setBusy(false)
    }
  }
  return (
    <FormDialog open onClose={onClose} title="Add Guarantor" onSubmit={() => void save()} busy={busy} error={error} submitLabel="Add Guarantor">
      <GuarantorFields index={0} values={values} onChange={setValues} />
    </FormDialog>
  )
}

function Facts({ staff }: { staff: StaffRecord }) {
  const facts: [string, string][] = [
    ['Mobile Number', staff.mobileNo],
    ['Email Address', staff.emailAddress ?? ''],
    ['Address', staff.address],
    ['Date of Birth', britishDate(staff.dateOfBirth)],
    ['Resumed On', britishDate(staff.resumedOn)],
    ['Years of Service', yearsText(staff.yearsSpent)],
    ['Qualification', staff.qualification],
    ['Designation', staff.designation],
    ['Outlet', outletText(staff.outlet)],
    ['Attendance ID', staff.attendanceId ?? ''],
    ['Username', staff.username ?? 'No account'],
    ['User Group', effectiveGroupOf(staff)],
    ['Status', statusOf(staff) === 'On Leave' ? 'On leave' : statusOf(staff)],
  ]
  return (
    <dl className="staff-facts">
      {facts.map(([label, value]) => (
        <div key={label}>
          <dt>{label}</dt>
          <dd>
            <bdi>{value || '—'}</bdi>
          </dd>
        </div>
      ))}
    </dl>
  )
}

function Timeline({ staff, readLogs }: { staff: StaffRecord; readLogs: boolean }) {
  const logs = useQuery(staffTimelineQuery(staff.staffId, readLogs))
  return (
    <Card title="Employment timeline">
      <ol className="staff-timeline">
        {timelineOf(staff, readLogs ? (logs.data ?? null) : null).map((entry) => (
          <li key={entry.key}>
            {entry.date && <time>{entry.date}</time>} <bdi>{entry.text}</bdi>
          </li>
        ))}
      </ol>
    </Card>
  )
}

export function StaffDetailsScreen({ staffId, rights, mcpPanel: McpPanel }: { staffId: number; rights: StaffRights; mcpPanel?: StaffDetailPanel }) {
  const detail = useStaffDetail(staffId)
  const navigate = useNavigate()
  const actions = useStaffActionDialogs(() => { navigate(staffPaths.list) })
  const [addingGuarantor, setAddingGuarantor] = useState(false)
  if (detail.isPending) return <p role="status">Loading staff details...</p>
  if (detail.isError) return <Alert action={<Button size="sm" onClick={() => void detail.refetch()}>Try again</Button>}>{describeError(detail.error, 'Staff record not found.')}</Alert>
  const staff = detail.data
  const system = isSystemAccount(staff)
  const buttons = staffActionsOf(staff, rights).filter((action) => action !== 'details')
  return (
    <div className="staff-details">
      <PageHeader title={<bdi>{staff.fullName}</bdi>} subtitle={<StaffStatusBadge staff={staff} />} tools={<Button size="sm" onClick={() => { navigate(staffPaths.list) }}>Back to staff</Button>} />
      {buttons.length > 0 && (
        <div className="staff-details__actions" role="group" aria-label="Staff actions">
          {buttons.map((action) => (
            <Button
              key={action}
              size="sm"
              onClick={() => {
                if (action === 'edit') navigate(staffPaths.edit(staff.staffId), { state: { fromDetails: true } })
                else actions.start(action, staff)
              }}
            >
              {StaffActionLabels[action]}
            </Button>
          ))}
        </div>
      )}
      <div className="staff-details__grid">
        <Card title="Details">
          <Facts staff={staff} />
        </Card>
        <Timeline staff={staff} readLogs={rights.readLogs} />
        <Card title="Guarantors" actions={rights.staff && !system ? <Button size="sm" onClick={() => { setAddingGuarantor(true) }}>Add Guarantor</Button> : undefined}>
          {staff.guarantors.length === 0 ? (
            <p className="muted">No guarantors recorded.</p>
          ) : (
            <ul className="staff-guarantors">
              {staff.guarantors.map((guarantor, index) => (
                <li key={guarantor.guarantorId ?? index}>
                  <strong><bdi>{`${guarantor.firstName} ${guarantor.lastName}`}</bdi></strong> · <bdi>{guarantor.relationship}</bdi>
                  <div className="muted">{guarantor.mobileNo}{guarantor.emailAddress ? ` · ${guarantor.emailAddress}` : ''}</div>
                </li>
              ))}
            </ul>
          )}
        </Card>
        {McpPanel && rights.adminUser && staff.username && !system && <McpPanel staffId={staff.staffId} outletId={staff.outletId} name={staff.fullName} />}
      </div>
      {addingGuarantor && <AddGuarantorDialog staffId={staff.staffId} onClose={() => { setAddingGuarantor(false) }} />}
      {actions.dialog}
    </div>
  )
}
