import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select, TextArea, TextField } from '../../../kit/Field.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { useWrite } from '../../../shared/attemptKeys/index.ts'
import { dayTimeText } from '../../../shared/format/formatters.ts'
import { localMoment } from '../clinicDays.ts'
import type { Encounter } from '../clinicReaders.ts'
import { ClinicService, ClinicWrites, type NoteBody } from '../clinicService.ts'
import { useOpenedScope } from '../openedScope.ts'
import { ListPager } from '../ListPager.tsx'
import { clinicKeys } from '../queryKeys.ts'
import { ClinicQueries } from '../clinicQueries.ts'
import { DefaultNoteCategory, NoteCategories, noteCategoryName, noteLinesOf, NoteLinesText } from '../consultations/noteRules.ts'

const AddText = 'Unable to add clinical note.'

export interface RecordsPatient {
  id: number
  name: string
}

// The clinical notes of an encounter, and a new one linked to it; or, without
// an encounter, all of the patient's notes and a new patient-wide one.
export function NotesPanel({ patient, encounter }: { patient: RecordsPatient; encounter: Encounter | null }) {
  const scope = useOpenedScope()
  const client = useQueryClient()
  const consultationId = encounter?.id ?? null
  const [typeId, setTypeId] = useState(DefaultNoteCategory)
  const [description, setDescription] = useState('')
  const [text, setText] = useState('')
  const [notice, setNotice] = useState<{ tone: 'success' | 'danger'; text: string } | null>(null)
  const [skip, setSkip] = useState(0)
  const notes = useQuery(ClinicQueries.notes(scope, patient.id, consultationId, skip))
  const add = useWrite({
    endpoint: ClinicWrites.record,
    kind: 'clinic-note',
    scope: consultationId === null ? `patient-${String(patient.id)}` : String(consultationId),
    send: (body: NoteBody) => (consultationId === null ? ClinicService.addPatientNote(scope, patient.id, body) : ClinicService.addNote(scope, consultationId, body)),
    reload: () => client.invalidateQueries({ queryKey: clinicKeys.lists() }),
    failure: AddText,
  })
  const save = () => {
    const items = noteLinesOf(text)
    if (items === null) {
      setNotice({ tone: 'danger', text: NoteLinesText })
      return
    }
    setNotice(null)
    void add.run({ typeId, date: localMoment(), description: description.trim(), items }).then((outcome) => {
      if (outcome.kind === 'failed') setNotice({ tone: 'danger', text: outcome.text })
      if (outcome.kind !== 'done') return
      setText('')
      setDescription('')
      setNotice({ tone: 'success', text: 'Clinical note added.' })
    })
  }
  return (
    <section className="clinic-panel" aria-label="Clinical notes">
      <h2>
        Notes · {encounter ? `${encounter.code} · ` : ''}
        <bdi>{patient.name}</bdi>
      </h2>
      {encounter === null && <p className="clinic-note">New notes here are not linked to an encounter.</p>}
      {notice && <Alert tone={notice.tone}>{notice.text}</Alert>}
      {notes.isError ? (
        <Alert action={<Button size="sm" onClick={() => void notes.refetch()}>Try again</Button>}>{describeError(notes.error, 'Unable to load notes.')}</Alert>
      ) : notes.isPending ? (
        <p className="clinic-note">Loading notes…</p>
      ) : notes.data.length === 0 ? (
        <p className="clinic-note">{encounter ? 'No notes for this encounter yet.' : 'No notes for this patient yet.'}</p>
      ) : (
        <ul className="clinic-notes">
          {notes.data.map((note) => (
            <li key={note.id}>
              <strong>{noteCategoryName(note.typeId)}</strong> · {dayTimeText(note.date)} · <bdi>{note.enteredBy}</bdi>
              {note.unrecognizedData ? <p className="clinic-note">Unrecognized legacy format</p> : null}
              {note.description && <p><bdi>{note.description}</bdi></p>}
              {note.items.map((line, index) => (
                <p key={index}>
                  <bdi>{line}</bdi>
                </p>
              ))}
            </li>
          ))}
        </ul>
      )}
      <ListPager skip={skip} count={notes.data?.length ?? 0} onPage={setSkip} />
      {encounter?.isClosed ? (
        <Alert tone="info">This encounter is closed.</Alert>
      ) : (
        <div className="clinic-form">
          <Field label="Category">
            {({ id }) => (
              <Select id={id} value={typeId} onChange={(event) => { setTypeId(Number(event.target.value)) }}>
                {NoteCategories.map((category) => (
                  <option key={category.id} value={category.id}>
                    {category.label}
                  </option>
                ))}
              </Select>
            )}
          </Field>
          <TextField label="Summary" maxLength={350} value={description} onChange={(event) => { setDescription(event.target.value) }} />
          <Field label="Note" help="One item per line, at most 100 lines.">
            {({ id, describedBy }) => <TextArea id={id} aria-describedby={describedBy} rows={5} value={text} onChange={(event) => { setText(event.target.value) }} />}
          </Field>
          <div className="clinic-actions">
            <Button variant="primary" busy={add.busy} onClick={save}>
              Add note
            </Button>
          </div>
        </div>
      )}
    </section>
  )
}
