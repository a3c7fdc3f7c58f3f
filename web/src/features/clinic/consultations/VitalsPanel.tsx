import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { useWrite } from '../../../shared/attemptKeys/index.ts'
import { dayTimeText } from '../../../shared/format/formatters.ts'
import { localMoment } from '../clinicDays.ts'
import type { WorklistEntry } from '../clinicReaders.ts'
import { ClinicService, ClinicWrites } from '../clinicService.ts'
import { useOpenedScope } from '../openedScope.ts'
import { ListPager } from '../ListPager.tsx'
import { clinicKeys } from '../queryKeys.ts'
import { ClinicQueries } from '../clinicQueries.ts'

const RecordText = 'Unable to record vitals.'
export const NoVitalText = 'Enter at least one vital value.'

const Measures = [
  { key: 'temperature', label: 'Temperature' },
  { key: 'pulseRate', label: 'Pulse rate' },
  { key: 'breathing', label: 'Breathing' },
  { key: 'bloodPressure', label: 'Blood pressure' },
  { key: 'weight', label: 'Weight' },
] as const

type Values = Record<(typeof Measures)[number]['key'], string>
const noValues: Values = { temperature: '', pulseRate: '', breathing: '', bloodPressure: '', weight: '' }

// The vitals of an encounter, typed with their units, and a new reading.
export function VitalsPanel({ entry }: { entry: WorklistEntry }) {
  const scope = useOpenedScope()
  const client = useQueryClient()
  const encounter = entry.encounter
  const [values, setValues] = useState<Values>(noValues)
  const [notice, setNotice] = useState<{ tone: 'success' | 'danger'; text: string } | null>(null)
  const [skip, setSkip] = useState(0)
  const vitals = useQuery(ClinicQueries.vitals(scope, encounter.id, skip))
  const record = useWrite({ endpoint: ClinicWrites.record, kind: 'clinic-vitals', scope: String(encounter.id), send: (body: { date: string; values: Values }) => ClinicService.recordVitals(scope, encounter.id, body), reload: () => client.invalidateQueries({ queryKey: clinicKeys.lists() }), failure: RecordText })
  const save = () => {
    const typed = Object.fromEntries(Measures.map(({ key }) => [key, values[key].trim()])) as Values
    if (Object.values(typed).every((value) => value === '')) {
      setNotice({ tone: 'danger', text: NoVitalText })
      return
    }
    setNotice(null)
    void record.run({ date: localMoment(), values: typed }).then((outcome) => {
      if (outcome.kind === 'failed') setNotice({ tone: 'danger', text: outcome.text })
      if (outcome.kind !== 'done') return
      setValues(noValues)
      setNotice({ tone: 'success', text: 'Vitals recorded.' })
    })
  }
  return (
    <section className="clinic-panel" aria-label="Vitals">
      <h2>
        Vitals · {encounter.code} · <bdi>{entry.patientName}</bdi>
      </h2>
      {notice && <Alert tone={notice.tone}>{notice.text}</Alert>}
      {vitals.isError ? (
        <Alert action={<Button size="sm" onClick={() => void vitals.refetch()}>Try again</Button>}>{describeError(vitals.error, 'Unable to load vitals.')}</Alert>
      ) : vitals.isPending ? (
        <p className="clinic-note">Loading vitals…</p>
      ) : vitals.data.length === 0 ? (
        <p className="clinic-note">No vitals recorded for this encounter.</p>
      ) : (
        <Table label="Recorded vitals">
          <TableHead titles={['Taken', ...Measures.map((measure) => measure.label), 'Entered by']} />
          <tbody>
            {vitals.data.map((reading) => (
              <tr key={reading.id}>
                <td>{dayTimeText(reading.date)}</td>
                {reading.unrecognizedData || reading.values === null ? (
                  <td colSpan={Measures.length}>Unrecognized legacy format</td>
                ) : (
                  Measures.map(({ key }) => <td key={key}>{reading.values?.[key]}</td>)
                )}
                <td>
                  <bdi>{reading.enteredBy}</bdi>
                </td>
              </tr>
            ))}
          </tbody>
        </Table>
      )}
      <ListPager skip={skip} count={vitals.data?.length ?? 0} onPage={setSkip} />
      {encounter.isClosed ? (
        <Alert tone="info">This encounter is closed.</Alert>
      ) : (
        <div className="clinic-form">
          {Measures.map(({ key, label }) => (
            <TextField key={key} label={label} maxLength={100} value={values[key]} onChange={(event) => { setValues((before) => ({ ...before, [key]: event.target.value })) }} />
          ))}
          <div className="clinic-actions">
            <Button variant="primary" busy={record.busy} onClick={save}>
              Record vitals
            </Button>
          </div>
        </div>
      )}
    </section>
  )
}
