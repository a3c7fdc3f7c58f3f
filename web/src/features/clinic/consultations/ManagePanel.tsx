import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { useWrite } from '../../../shared/attemptKeys/index.ts'
import { dayTimeText } from '../../../shared/format/formatters.ts'
import { visitTypeName, type WorklistEntry } from '../clinicReaders.ts'
import { ClinicService, ClinicWrites } from '../clinicService.ts'
import { useOpenedScope } from '../openedScope.ts'
import { clinicKeys } from '../queryKeys.ts'
import { ClinicQueries } from '../clinicQueries.ts'

const UpdateText = 'Unable to update encounter.'
export const CloseQuestion = 'Close this outpatient encounter? Pending charges must be resolved first. The patient account balance will not be changed.'

type Notice = { tone: 'success' | 'danger'; text: string } | null

// An encounter's doctor and its closing; each answer must name the same encounter.
export function ManagePanel({ entry }: { entry: WorklistEntry }) {
  const scope = useOpenedScope()
  const client = useQueryClient()
  const [encounter, setEncounter] = useState(entry.encounter)
  const [search, setSearch] = useState('')
  const [closing, setClosing] = useState(false)
  const [notice, setNotice] = useState<Notice>(null)
  const term = search.trim()
  const doctors = useQuery(ClinicQueries.doctors(scope, term, term.length >= 2 && !encounter.isClosed))
  const reload = () => client.invalidateQueries({ queryKey: clinicKeys.lists() })
  const assign = useWrite({ endpoint: ClinicWrites.record, kind: 'clinic-doctor', scope: String(encounter.id), send: ({ doctorId }: { doctorId: number }) => ClinicService.assignDoctor(scope, encounter.id, doctorId), reload, failure: UpdateText })
  const close = useWrite({ endpoint: ClinicWrites.record, kind: 'clinic-close', scope: String(encounter.id), send: () => ClinicService.closeEncounter(scope, encounter.id), reload, failure: UpdateText })
  const settle = (outcome: Awaited<ReturnType<typeof assign.run>>, success: string) => {
    if (outcome.kind === 'done') {
      setEncounter(outcome.result)
      setNotice({ tone: 'success', text: success })
    }
    if (outcome.kind === 'failed') setNotice({ tone: 'danger', text: outcome.text })
  }
  const busy = assign.busy || close.busy
  return (
    <section className="clinic-panel" aria-label="Manage encounter">
      <h2>
        Manage · {encounter.code} · <bdi>{entry.patientName}</bdi>
      </h2>
      <dl className="clinic-figures">
        <dt>Visit type</dt>
        <dd>{visitTypeName(encounter.consultationType, 'encounter')}</dd>
        <dt>Started</dt>
        <dd>{dayTimeText(encounter.startDate)}</dd>
        <dt>Status</dt>
        <dd>{encounter.isClosed ? 'Closed' : 'Open'}</dd>
        <dt>Doctor</dt>
        <dd>{encounter.doctorId ? `Staff #${String(encounter.doctorId)}` : 'Not assigned'}</dd>
      </dl>
      {notice && <Alert tone={notice.tone}>{notice.text}</Alert>}
      {encounter.isClosed ? (
        <Alert tone="info">This encounter is closed.</Alert>
      ) : (
        <>
          <div className="clinic-form">
            <TextField label="Find a doctor" value={search} maxLength={100} help="At least 2 characters." onChange={(event) => { setSearch(event.target.value) }} />
          </div>
          {doctors.isError && <Alert>{describeError(doctors.error, UpdateText)}</Alert>}
          {doctors.data?.length === 0 && <p className="clinic-note">No results</p>}
          <ul className="clinic-results" aria-label="Doctors">
            {(doctors.data ?? []).map((doctor) => (
              <li key={doctor.id}>
                <Button size="sm" disabled={busy} onClick={() => void assign.run({ doctorId: doctor.id }).then((outcome) => { settle(outcome, `Doctor ${doctor.name} assigned.`) })}>
                  Assign {doctor.name}
                </Button>
              </li>
            ))}
          </ul>
          <div className="clinic-actions">
            <Button variant="danger" disabled={busy} onClick={() => { setClosing(true) }}>
              Close encounter
            </Button>
          </div>
        </>
      )}
      <ConfirmDialog
        open={closing}
        onClose={() => { setClosing(false) }}
        onConfirm={() => {
          setClosing(false)
          void close.run({}).then((outcome) => { settle(outcome, 'Encounter closed.') })
        }}
        title="Close encounter"
        message={CloseQuestion}
        confirmLabel="Close encounter"
        variant="danger"
      />
    </section>
  )
}
