import { useState } from 'react'
import { Field, TextArea, TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { ChangedText, UnconfirmedNotice, type Write } from '../../../shared/attemptKeys/index.ts'
import { patientLabel, type Encounter, type Patient } from '../clinicReaders.ts'
import type { EncounterBody } from '../clinicService.ts'
import { draftOfEncounter, EncounterNeedsText, encounterOf, newEncounterDraft, type EncounterDraft } from './encounterDraft.ts'
import { VisitTypeField } from '../VisitTypeField.tsx'

const StartText = 'Unable to start encounter.'

interface Props {
  patient: Patient
  write: Write<EncounterBody, Encounter | null>
  onClose: () => void
  // `recorded`: no answer came, and reading back found it.
  onStarted: (encounter: Encounter | null, recorded: boolean) => void
}

// A new encounter for the chosen patient. After no answer it is locked, and
// nothing goes again until the patient's encounters have been read back.
export function NewEncounterDialog({ patient, write, onClose, onStarted }: Props) {
  const [draft, setDraft] = useState<EncounterDraft>(() => (write.body ? draftOfEncounter(write.body) : newEncounterDraft()))
  const [failure, setFailure] = useState<string | null>(null)
  const set = (part: Partial<EncounterDraft>) => {
    setDraft((before) => ({ ...before, ...part }))
  }
  const settle = (result: Awaited<ReturnType<typeof write.submit>>) => {
    if (result.kind === 'confirmed') onStarted(result.result, result.recorded === true)
    else if (result.kind === 'refused') setFailure(describeError(result.error, StartText))
    else if (result.kind === 'changed') setFailure(ChangedText)
    else setFailure(null)
  }
  const start = () => {
    const body = encounterOf(patient.id, draft)
    if (body === null) {
      setFailure(EncounterNeedsText)
      return
    }
    setFailure(null)
    void write.submit(body).then(settle)
  }
  const fixed = write.locked
  return (
    <FormDialog
      open
      onClose={() => {
        write.cancel()
        onClose()
      }}
      title="New encounter"
      busy={write.busy}
      error={failure}
      submitLabel="Start encounter"
      busyLabel="Starting…"
      submitDisabled={write.phase === 'unconfirmed'}
      onSubmit={start}
    >
      <p className="clinic-note">
        Patient: <bdi>{patientLabel(patient)}</bdi>
      </p>
      <UnconfirmedNotice
        write={{
          phase: write.phase,
          startAgain: () => {
            write.startAgain()
            setFailure(null)
          },
        }}
        onRetry={() => void write.retry().then(settle)}
      />
      <VisitTypeField value={draft.consultationType} disabled={fixed} onChange={(value) => { set({ consultationType: value }) }} />
      <TextField label="Start" type="datetime-local" disabled={fixed} value={draft.startDate} onChange={(event) => { set({ startDate: event.target.value }) }} />
      <Field label="Description">
        {({ id }) => <TextArea id={id} disabled={fixed} maxLength={350} rows={3} value={draft.description} onChange={(event) => { set({ description: event.target.value }) }} />}
      </Field>
    </FormDialog>
  )
}
