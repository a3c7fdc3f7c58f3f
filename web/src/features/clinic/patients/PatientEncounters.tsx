import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select } from '../../../kit/Field.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { RecordedNoticeText, recordsReadBack, useWrite } from '../../../shared/attemptKeys/index.ts'
import { dayTimeText } from '../../../shared/format/formatters.ts'
import { patientLabel, visitTypeName, type Encounter, type Patient, type WorklistEntry } from '../clinicReaders.ts'
import { ClinicService, ClinicWrites, type EncounterBody } from '../clinicService.ts'
import { EncounterActions, type EncounterView } from '../consultations/EncounterActions.tsx'
import { ListPager } from '../ListPager.tsx'
import { useOpenedScope } from '../openedScope.ts'
import { clinicKeys } from '../queryKeys.ts'
import { ClinicQueries } from '../clinicQueries.ts'
import { NewEncounterDialog } from './NewEncounterDialog.tsx'

type Closed = '' | 'true' | 'false'
const Filters: readonly { value: Closed; label: string }[] = [
  { value: '', label: 'All' },
  { value: 'false', label: 'Open' },
  { value: 'true', label: 'Closed' },
]

interface Props {
  patient: Patient
  canSeeRecords: boolean
  onOpen: (entry: WorklistEntry, view: EncounterView) => void
}

// The chosen patient's encounters, and a new one started for them.
export function PatientEncounters({ patient, canSeeRecords, onOpen }: Props) {
  const scope = useOpenedScope()
  const client = useQueryClient()
  const [closed, setClosed] = useState<Closed>('')
  const [skip, setSkip] = useState(0)
  const [notice, setNotice] = useState<string | null>(null)
  const list = useQuery(ClinicQueries.patientEncounters(scope, patient.id, closed, skip))
  const start = useWrite<EncounterBody, Encounter | null>({
    endpoint: ClinicWrites.encounter,
    kind: 'clinic-encounter',
    scope: `${scope.businessId}:${scope.outletId}:${String(patient.id)}`,
    send: (body, signal) => ClinicService.createEncounter(scope, body, signal),
    // The service knows a start by no key: after no answer the patient's
    // encounters are read back, and one of this visit that was not there
    // before is the one this start made.
    readBack: recordsReadBack(
      async (body, signal) =>
        (await ClinicService.getEncounters(scope, patient.id, { closed: '', skip: 0 }, signal)).filter((encounter) => encounter.description === body.description && encounter.consultationType === body.consultationType),
      (encounter: Encounter): Encounter | null => encounter,
      'the patient’s encounters',
    ),
    reload: () => client.invalidateQueries({ queryKey: clinicKeys.lists() }),
  })
  // An encounter a reload left unconfirmed is shown again, held as it was sent.
  const [starting, setStarting] = useState(start.phase === 'unconfirmed')
  const rows = list.data ?? []
  return (
    <section className="clinic-panel" aria-label="Patient encounters">
      <h2>
        Encounters · <bdi>{patientLabel(patient)}</bdi>
      </h2>
      {notice && <Alert tone="success">{notice}</Alert>}
      <div className="clinic-form">
        <Field label="Show">
          {({ id }) => (
            <Select
              id={id}
              value={closed}
              onChange={(event) => {
                setClosed(event.target.value as Closed)
                setSkip(0)
              }}
            >
              {Filters.map((filter) => (
                <option key={filter.value} value={filter.value}>
                  {filter.label}
                </option>
              ))}
            </Select>
          )}
        </Field>
        <div className="clinic-actions">
          <Button variant="primary" onClick={() => { setNotice(null); setStarting(true) }}>
            New encounter
          </Button>
        </div>
      </div>
      {list.isError ? (
        <StateMessage kind="failed" title={describeError(list.error, 'Unable to load encounters.')} action={<Button onClick={() => void list.refetch()}>Try again</Button>} />
      ) : list.isPending ? (
        <p className="clinic-note">Loading encounters…</p>
      ) : rows.length === 0 ? (
        <StateMessage kind="empty" title="No encounters for this patient." />
      ) : (
        <Table label="Patient encounters">
          <TableHead titles={['Encounter', 'Visit type', 'Started', 'Description', 'Status', 'Actions']} />
          <tbody>
            {rows.map((encounter) => (
              <tr key={encounter.id}>
                <td>{encounter.code}</td>
                <td>{visitTypeName(encounter.consultationType, 'encounter')}</td>
                <td>{dayTimeText(encounter.startDate)}</td>
                <td>
                  <bdi>{encounter.description}</bdi>
                </td>
                <td>{encounter.isClosed ? 'Closed' : 'Open'}</td>
                <EncounterActions code={encounter.code} canSeeRecords={canSeeRecords} onOpen={(view) => { onOpen({ encounter, patientName: patient.name }, view) }} />
              </tr>
            ))}
          </tbody>
        </Table>
      )}
      <ListPager skip={skip} count={rows.length} onPage={setSkip} />
      {starting && (
        <NewEncounterDialog
          patient={patient}
          write={start}
          onClose={() => { setStarting(false) }}
          onStarted={(encounter, recorded) => {
            setStarting(false)
            setNotice(`${recorded ? `${RecordedNoticeText} ` : ''}${encounter ? `Encounter ${encounter.code} started.` : 'Encounter started.'}`)
          }}
        />
      )}
    </section>
  )
}
