import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useState } from 'react'
import { CalendarClock } from 'lucide-react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { useWrite } from '../../../shared/attemptKeys/index.ts'
import { dayTimeText } from '../../../shared/format/formatters.ts'
import { localDay, nextDay } from '../clinicDays.ts'
import { patientLabel, visitTypeName, type Patient } from '../clinicReaders.ts'
import { ClinicService, ClinicWrites } from '../clinicService.ts'
import { scopeMessageOf } from '../clinicScope.ts'
import { ListPager } from '../ListPager.tsx'
import { PatientSearch } from '../patients/PatientSearch.tsx'
import { useOpenedScope } from '../openedScope.ts'
import { clinicKeys } from '../queryKeys.ts'
import { ClinicQueries } from '../clinicQueries.ts'
import { ScopeBound } from '../ScopeBound.tsx'
import { NewAppointmentDialog } from './NewAppointmentDialog.tsx'
import '../clinic.css'

const LoadText = 'Unable to load appointments.'
const ScheduleText = 'Unable to schedule appointment.'

function Appointments() {
  const scope = useOpenedScope()
  const client = useQueryClient()
  const [from, setFrom] = useState(localDay)
  const [to, setTo] = useState(() => nextDay(localDay()))
  const [skip, setSkip] = useState(0)
  const [patient, setPatient] = useState<Patient | null>(null)
  const [adding, setAdding] = useState(false)
  const [failure, setFailure] = useState<string | null>(null)
  const [done, setDone] = useState<string | null>(null)
  const list = useQuery(ClinicQueries.appointments(scope, { from, to, patientId: patient?.id ?? null, skip }))
  const schedule = useWrite({
    endpoint: ClinicWrites.record,
    kind: 'clinic-appointment',
    scope: 'new',
    send: (body: Parameters<typeof ClinicService.createAppointment>[1]) => ClinicService.createAppointment(scope, body),
    reload: () => client.invalidateQueries({ queryKey: clinicKeys.lists() }),
    failure: ScheduleText,
  })
  const rows = list.data ?? []
  return (
    <section className="clinic-panel" aria-label="Appointments">
      <div className="clinic-form">
        <TextField label="From" type="date" value={from} onChange={(event) => { setFrom(event.target.value); setSkip(0) }} />
        <TextField label="Until (not included)" type="date" value={to} onChange={(event) => { setTo(event.target.value); setSkip(0) }} />
        <div className="clinic-actions">
          <Button variant="primary" onClick={() => { setFailure(null); setDone(null); setAdding(true) }}>
            New appointment
          </Button>
        </div>
      </div>
      {patient === null ? (
        <PatientSearch onSelect={(found) => { setPatient(found); setSkip(0) }} />
      ) : (
        <div className="clinic-form">
          <p className="clinic-note">
            Appointments of <bdi>{patientLabel(patient)}</bdi>
          </p>
          <div className="clinic-actions">
            <Button onClick={() => { setPatient(null); setSkip(0) }}>All patients</Button>
          </div>
        </div>
      )}
      {done && <Alert tone="success">{done}</Alert>}
      {list.isError ? (
        <StateMessage kind="failed" title={describeError(list.error, LoadText)} action={<Button onClick={() => void list.refetch()}>Try again</Button>} />
      ) : list.isPending ? (
        <p className="clinic-note">Loading appointments…</p>
      ) : rows.length === 0 ? (
        <StateMessage kind="empty" title="No appointments in this period." />
      ) : (
        <Table label="Appointments">
          <TableHead titles={['Date', 'Patient account', 'Visit type', 'Description']} />
          <tbody>
            {rows.map((row) => (
              <tr key={row.id}>
                <td>{dayTimeText(row.date)}</td>
                <td>{row.patientId}</td>
                <td>{visitTypeName(row.consultationType, 'appointment')}</td>
                <td>
                  <bdi>{row.description}</bdi>
                </td>
              </tr>
            ))}
          </tbody>
        </Table>
      )}
      <ListPager skip={skip} count={rows.length} onPage={setSkip} />
      {adding && (
        <NewAppointmentDialog
          open
          busy={schedule.busy}
          failure={failure}
          onClose={() => { setAdding(false) }}
          onSchedule={(appointment) => {
            void schedule.run(appointment).then((outcome) => {
              if (outcome.kind === 'failed') setFailure(outcome.text)
              if (outcome.kind !== 'done') return
              setAdding(false)
              setDone('Appointment scheduled.')
            })
          }}
        />
      )}
    </section>
  )
}

// The clinic's appointments of a period, and new ones.
export function AppointmentsScreen() {
  return (
    <div className="clinic-page">
      <PageHeader icon={<CalendarClock size={22} />} title="Clinic appointments" subtitle="Appointments from the first day until the second, not included." />
      <ScopeBound screen="appointments" message={scopeMessageOf('workflows')}>
        <Appointments />
      </ScopeBound>
    </div>
  )
}
