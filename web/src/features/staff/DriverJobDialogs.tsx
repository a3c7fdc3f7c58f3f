import { useState } from 'react'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { HeldFields } from '../../shared/humanResources/HeldFields.tsx'
import { textsOf, useHeldForm } from '../../shared/humanResources/useHeldForm.ts'
import { useRecordWrite } from '../../shared/humanResources/useRecordWrite.ts'
import { NotesField, StaffChoice } from './ConductFields.tsx'
import { completionErrors, driverJobBody, driverJobErrors, localDateTime, newDriverJobForm, type DriverJobForm } from './conductModel.ts'
import { useConductStaleness } from './conductQueries.ts'
import { completionReadBack, driverJobReadBack } from './conductReadBacks.ts'
import { ConductService, ConductWrites, type DriverJob, type NewDriverJob } from './conductService.ts'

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
  const job = useRecordWrite<NewDriverJob, unknown>({
    endpoint: ConductWrites.createDriveJob,
    kind: 'driver-job',
    scope: 'new',
    send: (body, signal) => ConductService.createDriveJob(body, signal),
    readBack: driverJobReadBack,
    reload: stale.driverJobs,
    success: 'Driver job started',
    failure: 'An error occurred',
    onDone: onClose,
  })
  const { form, set: change } = useHeldForm<DriverJobForm, NewDriverJob>(job.write, () => newDriverJobForm(new Date()), textsOf)
  const [checked, setChecked] = useState(false)
  const errors = checked ? driverJobErrors(form) : {}
  const set = (field: keyof DriverJobForm) => (value: string): void => { change({ [field]: value }) }
  const save = async (): Promise<void> => {
    setChecked(true)
    if (Object.keys(driverJobErrors(form)).length > 0) return
    await job.submit(driverJobBody(form))
  }
  return (
    <FormDialog open onClose={() => { job.close(onClose) }} title="New Driver Job" width="lg" onSubmit={() => void save()} busy={job.write.busy} submitDisabled={job.write.locked} error={job.error}>
      <HeldFields write={job.write} onRetry={job.retry}>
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
      </HeldFields>
    </FormDialog>
  )
}

export function CompleteDriverJobDialog({ job, onClose }: { job: DriverJob; onClose: () => void }) {
  const stale = useConductStaleness()
  const completion = useRecordWrite<{ endDate: string; odometerAfter: number }, unknown>({
    endpoint: ConductWrites.completeDriveJob,
    kind: 'driver-job-completion',
    scope: String(job.id),
    send: (body, signal) => ConductService.completeDriveJob(job.id, body, signal),
    readBack: completionReadBack(job.id),
    reload: stale.driverJobs,
    success: 'Driver job completed',
    failure: 'An error occurred',
    onDone: onClose,
  })
  const { form, set } = useHeldForm(completion.write, () => ({ endDate: localDateTime(new Date()), odometerAfter: '' }), textsOf)
  const { endDate, odometerAfter } = form
  const [checked, setChecked] = useState(false)
  const errors = checked ? completionErrors(job, endDate, odometerAfter) : {}
  const save = async (): Promise<void> => {
    setChecked(true)
    if (Object.keys(completionErrors(job, endDate, odometerAfter)).length > 0) return
    await completion.submit({ endDate, odometerAfter: Number(odometerAfter) })
  }
  return (
    <FormDialog open onClose={() => { completion.close(onClose) }} title={<>Complete job: <bdi>{job.description}</bdi></>} submitLabel="Complete" onSubmit={() => void save()} busy={completion.write.busy} submitDisabled={completion.write.locked} error={completion.error}>
      <p className="staff-dialog-note">Odometer at start: {job.odometerBefore}</p>
      <HeldFields write={completion.write} onRetry={completion.retry}>
        <TextField label="Finished at *" type="datetime-local" value={endDate} error={errors.endDate} onChange={(event) => { set({ endDate: event.target.value }) }} />
        <TextField label="Odometer at end *" type="number" min={job.odometerBefore} step="any" value={odometerAfter} error={errors.odometerAfter} onChange={(event) => { set({ odometerAfter: event.target.value }) }} />
      </HeldFields>
    </FormDialog>
  )
}
