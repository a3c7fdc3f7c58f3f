import { useState } from 'react'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { NotesField, StaffChoice } from './ConductFields.tsx'
import { completionErrors, driverJobBody, driverJobErrors, localDateTime, newDriverJobForm, type DriverJobForm } from './conductModel.ts'
import { useConductStaleness } from './conductQueries.ts'
import { ConductService, type DriverJob } from './conductService.ts'
import { useSubmission } from './useSubmission.ts'

type NumberField = 'distance' | 'estimatedMinutes' | 'stops' | 'numberOfCartons' | 'odometerBefore'
const NumberFields: readonly { field: NumberField; label: string; step: string }[] = [
  { field: 'distance', label: 'Distance (km)', step: '0.1' },
  { field: 'estimatedMinutes', label: 'Estimated minutes *', step: '1' },
  { field: 'stops', label: 'Stops *', step: '1' },
  { field: 'numberOfCartons', label: 'Cartons', step: '1' },
  { field: 'odometerBefore', label: 'Odometer at start', step: 'any' },
]

export function NewDriverJobDialog({ onClose }: { onClose: () => void }) {
  const stale = useConductStaleness()
  const submission = useSubmission('An error occurred')
  const [form, setForm] = useState<DriverJobForm>(() => newDriverJobForm(new Date()))
  const [checked, setChecked] = useState(false)
  const errors = checked ? driverJobErrors(form) : {}
  const set = (field: keyof DriverJobForm) => (value: string): void => { setForm((current) => ({ ...current, [field]: value })) }
  const save = async (): Promise<void> => {
    setChecked(true)
    if (Object.keys(driverJobErrors(form)).length > 0) return
    const done = await submission.submit(() => ConductService.createDriveJob(driverJobBody(form)))
    if (!done) return
    showToast('Driver job started', 'success')
    void stale.driverJobs()
    onClose()
  }
  return (
    <FormDialog open onClose={onClose} title="New Driver Job" width="lg" onSubmit={() => void save()} busy={submission.busy} error={submission.error}>
      <StaffChoice label="Driver *" value={form.driverId} onChange={set('driverId')} error={errors.driverId} />
      <NotesField label="Description *" value={form.description} onChange={set('description')} error={errors.description} />
      <div className="staff-form-pair">
        <TextField label="Pick-up *" value={form.pickUp} error={errors.pickUp} onChange={(event) => { set('pickUp')(event.target.value) }} />
        <TextField label="Destination *" value={form.destination} error={errors.destination} onChange={(event) => { set('destination')(event.target.value) }} />
        <TextField label="Start *" type="datetime-local" value={form.startDate} error={errors.startDate} onChange={(event) => { set('startDate')(event.target.value) }} />
        {NumberFields.map(({ field, label, step }) => (
          <TextField key={field} label={label} type="number" min={0} step={step} value={form[field]} error={errors[field]} onChange={(event) => { set(field)(event.target.value) }} />
        ))}
      </div>
    </FormDialog>
  )
}

export function CompleteDriverJobDialog({ job, onClose }: { job: DriverJob; onClose: () => void }) {
  const stale = useConductStaleness()
  const submission = useSubmission('An error occurred')
  const [endDate, setEndDate] = useState(() => localDateTime(new Date()))
  const [odometerAfter, setOdometerAfter] = useState('')
  const [checked, setChecked] = useState(false)
  const errors = checked ? completionErrors(job, endDate, odometerAfter) : {}
  const save = async (): Promise<void> => {
    setChecked(true)
    if (Object.keys(completionErrors(job, endDate, odometerAfter)).length > 0) return
    const done = await submission.submit(() => ConductService.completeDriveJob(job.id, { endDate, odometerAfter: Number(odometerAfter) }))
    if (!done) return
    showToast('Driver job completed', 'success')
    void stale.driverJobs()
    onClose()
  }
  return (
    <FormDialog open onClose={onClose} title={<>Complete job: <bdi>{job.description}</bdi></>} submitLabel="Complete" onSubmit={() => void save()} busy={submission.busy} error={submission.error}>
      <p className="staff-dialog-note">Odometer at start: {job.odometerBefore}</p>
      <TextField label="Finished at *" type="datetime-local" value={endDate} error={errors.endDate} onChange={(event) => { setEndDate(event.target.value) }} />
      <TextField label="Odometer at end *" type="number" min={job.odometerBefore} step="any" value={odometerAfter} error={errors.odometerAfter} onChange={(event) => { setOdometerAfter(event.target.value) }} />
    </FormDialog>
  )
}
