import { useState } from 'react'
import { Field, TextArea, TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { AppointmentNeedsText, appointmentOf, emptyAppointment, type AppointmentDraft } from './appointmentDraft.ts'
import { VisitTypeField } from '../VisitTypeField.tsx'
import { patientLabel } from '../clinicReaders.ts'
import { PatientSearch } from '../patients/PatientSearch.tsx'

interface Props {
  open: boolean
  busy: boolean
  failure: string | null
  onClose: () => void
  onSchedule: (appointment: NonNullable<ReturnType<typeof appointmentOf>>) => void
}

export function NewAppointmentDialog({ open, busy, failure, onClose, onSchedule }: Props) {
  const [draft, setDraft] = useState<AppointmentDraft>(emptyAppointment)
  const [invalid, setInvalid] = useState(false)
  // The patient picked by search, named beside the account id it filled.
  const [chosen, setChosen] = useState<string | null>(null)
  const set = (part: Partial<AppointmentDraft>) => {
    setDraft((before) => ({ ...before, ...part }))
  }
  return (
    <FormDialog
      open={open}
      onClose={onClose}
      title="New appointment"
      busy={busy}
      error={invalid ? AppointmentNeedsText : failure}
      submitLabel="Schedule appointment"
      busyLabel="Scheduling…"
      onSubmit={() => {
        const appointment = appointmentOf(draft)
        setInvalid(appointment === null)
        if (appointment !== null) onSchedule(appointment)
      }}
    >
      <PatientSearch onSelect={(patient) => { set({ patientId: String(patient.id) }); setChosen(patientLabel(patient)) }} />
      <TextField
        label="Patient account id"
        inputMode="numeric"
        help={chosen === null ? undefined : <bdi>{chosen}</bdi>}
        value={draft.patientId}
        onChange={(event) => { set({ patientId: event.target.value }); setChosen(null) }}
      />
      <VisitTypeField value={draft.consultationType} onChange={(value) => { set({ consultationType: value }) }} />
      <TextField label="Date and time" type="datetime-local" value={draft.date} onChange={(event) => { set({ date: event.target.value }) }} />
      <Field label="Description">
        {({ id }) => <TextArea id={id} maxLength={350} rows={3} value={draft.description} onChange={(event) => { set({ description: event.target.value }) }} />}
      </Field>
    </FormDialog>
  )
}
