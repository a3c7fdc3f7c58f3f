import { useState } from 'react'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { HeldFields } from '../../shared/humanResources/HeldFields.tsx'
import { textsOf, useHeldForm } from '../../shared/humanResources/useHeldForm.ts'
import { useRecordWrite } from '../../shared/humanResources/useRecordWrite.ts'
import { ChoiceField, NotesField, StaffChoice } from './ConductFields.tsx'
import { InfractionTypes, infractionValue, localDate } from './conductModel.ts'
import { useConductStaleness } from './conductQueries.ts'
import { infractionReadBack, resolvedReadBack } from './conductReadBacks.ts'
import { ConductService, ConductWrites, type Infraction, type NewInfraction } from './conductService.ts'

export function NewInfractionDialog({ onClose }: { onClose: () => void }) {
  const stale = useConductStaleness()
  const recorded = useRecordWrite<NewInfraction, unknown>({
    endpoint: ConductWrites.createInfraction,
    kind: 'infraction',
    scope: 'new',
    send: (body, signal) => ConductService.createInfraction(body, signal),
    readBack: infractionReadBack,
    reload: stale.infractions,
    success: 'Infraction recorded',
    failure: 'An error occurred',
    onDone: onClose,
  })
  const { form, set } = useHeldForm(recorded.write, () => ({ staffId: '', typeId: '0', value: '0', description: '', date: localDate(new Date()) }), textsOf)
  const { staffId, typeId, value, description, date } = form
  const [checked, setChecked] = useState(false)
  const missing = (text: string): string | undefined => (checked && text.trim() === '' ? 'Required' : undefined)
  const save = async (): Promise<void> => {
    setChecked(true)
    if ([staffId, description, date].some((text) => text.trim() === '')) return
    await recorded.submit({ staffId: Number(staffId), typeId: typeId === '1' ? 1 : 0, value: infractionValue(value), description: description.trim(), date })
  }
  return (
    <FormDialog open onClose={() => { recorded.close(onClose) }} title="New Infraction" onSubmit={() => void save()} busy={recorded.write.busy} submitDisabled={recorded.write.locked} error={recorded.error}>
      <HeldFields write={recorded.write} onRetry={recorded.retry}>
        <StaffChoice label="Staff *" value={staffId} onChange={(next) => { set({ staffId: next }) }} error={missing(staffId)} />
        <ChoiceField label="Type" value={typeId} options={InfractionTypes} placeholder="Choose…" onChange={(next) => { set({ typeId: next === '' ? '0' : next }) }} />
        <TextField label="Value" type="number" min={0} step="0.01" value={value} onChange={(event) => { set({ value: event.target.value }) }} />
        <TextField label="Date *" type="date" value={date} error={missing(date)} onChange={(event) => { set({ date: event.target.value }) }} />
        <NotesField label="Description *" value={description} onChange={(next) => { set({ description: next }) }} error={missing(description)} />
      </HeldFields>
    </FormDialog>
  )
}

export function ResolveInfractionDialog({ infraction, onClose }: { infraction: Infraction; onClose: () => void }) {
  const stale = useConductStaleness()
  const resolution = useRecordWrite<{ remarks: string }, unknown>({
    endpoint: ConductWrites.resolveInfraction,
    kind: 'infraction-resolution',
    scope: String(infraction.id),
    send: (body, signal) => ConductService.resolveInfraction(infraction.id, body, signal),
    readBack: resolvedReadBack(infraction.id),
    reload: stale.infractions,
    success: 'Infraction resolved',
    failure: 'An error occurred',
    onDone: onClose,
  })
  const { form: { remarks }, set } = useHeldForm(resolution.write, { remarks: '' }, textsOf)
  const [checked, setChecked] = useState(false)
  const save = async (): Promise<void> => {
    setChecked(true)
    if (remarks.trim() === '') return
    await resolution.submit({ remarks: remarks.trim() })
  }
  return (
    <FormDialog open onClose={() => { resolution.close(onClose) }} title={<>Resolve infraction of <bdi>{infraction.staff}</bdi></>} submitLabel="Resolve" onSubmit={() => void save()} busy={resolution.write.busy} submitDisabled={resolution.write.locked} error={resolution.error}>
      <p className="staff-dialog-note"><bdi>{infraction.description}</bdi></p>
      <HeldFields write={resolution.write} onRetry={resolution.retry}>
        <NotesField label="Resolution remarks *" value={remarks} onChange={(next) => { set({ remarks: next }) }} error={checked && remarks.trim() === '' ? 'Required' : undefined} />
      </HeldFields>
    </FormDialog>
  )
}
