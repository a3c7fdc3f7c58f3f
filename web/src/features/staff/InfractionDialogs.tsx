import { useState } from 'react'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { ChoiceField, NotesField, StaffChoice } from './ConductFields.tsx'
import { InfractionTypes, infractionValue, localDate } from './conductModel.ts'
import { useConductStaleness } from './conductQueries.ts'
import { ConductService, type Infraction } from './conductService.ts'
import { useSubmission } from './useSubmission.ts'

export function NewInfractionDialog({ onClose }: { onClose: () => void }) {
  const stale = useConductStaleness()
  const submission = useSubmission('An error occurred')
  const [staffId, setStaffId] = useState('')
  const [typeId, setTypeId] = useState('0')
  const [value, setValue] = useState('0')
  const [description, setDescription] = useState('')
  const [date, setDate] = useState(() => localDate(new Date()))
  const [checked, setChecked] = useState(false)
  const missing = (text: string): string | undefined => (checked && text.trim() === '' ? 'Required' : undefined)
  const save = async (): Promise<void> => {
    setChecked(true)
    if ([staffId, description, date].some((text) => text.trim() === '')) return
    const body = { staffId: Number(staffId), typeId: typeId === '1' ? 1 : 0, value: infractionValue(value), description: description.trim(), date } as const
    const done = await submission.submit(() => ConductService.createInfraction(body))
    if (!done) return
    showToast('Infraction recorded', 'success')
    void stale.infractions()
    onClose()
  }
  return (
    <FormDialog open onClose={onClose} title="New Infraction" onSubmit={() => void save()} busy={submission.busy} error={submission.error}>
      <StaffChoice label="Staff *" value={staffId} onChange={setStaffId} error={missing(staffId)} />
      <ChoiceField label="Type" value={typeId} options={InfractionTypes} placeholder="Choose…" onChange={(next) => { setTypeId(next === '' ? '0' : next) }} />
      <TextField label="Value" type="number" min={0} step="0.01" value={value} onChange={(event) => { setValue(event.target.value) }} />
      <TextField label="Date *" type="date" value={date} error={missing(date)} onChange={(event) => { setDate(event.target.value) }} />
      <NotesField label="Description *" value={description} onChange={setDescription} error={missing(description)} />
    </FormDialog>
  )
}

export function ResolveInfractionDialog({ infraction, onClose }: { infraction: Infraction; onClose: () => void }) {
  const stale = useConductStaleness()
  const submission = useSubmission('An error occurred')
  const [remarks, setRemarks] = useState('')
  const [checked, setChecked] = useState(false)
  const save = async (): Promise<void> => {
    setChecked(true)
    if (remarks.trim() === '') return
    const done = await submission.submit(() => ConductService.resolveInfraction(infraction.id, remarks.trim()))
    if (!done) return
    showToast('Infraction resolved', 'success')
    void stale.infractions()
    onClose()
  }
  return (
    <FormDialog open onClose={onClose} title={<>Resolve infraction of <bdi>{infraction.staff}</bdi></>} submitLabel="Resolve" onSubmit={() => void save()} busy={submission.busy} error={submission.error}>
      <p className="staff-dialog-note"><bdi>{infraction.description}</bdi></p>
      <NotesField label="Resolution remarks *" value={remarks} onChange={setRemarks} error={checked && remarks.trim() === '' ? 'Required' : undefined} />
    </FormDialog>
  )
}
