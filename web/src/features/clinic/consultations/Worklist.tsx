import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { dayTimeText } from '../../../shared/format/formatters.ts'
import { localDay } from '../clinicDays.ts'
import { visitTypeName, type WorklistEntry } from '../clinicReaders.ts'
import { ListPager } from '../ListPager.tsx'
import { ClinicQueries } from '../clinicQueries.ts'
import { useOpenedScope } from '../openedScope.ts'
import { EncounterActions, type EncounterView } from './EncounterActions.tsx'

const LoadText = 'Unable to load encounters.'

// The front desk's worklist: every open consultation, and the closed ones of the chosen day.
export function Worklist({ canSeeRecords, onOpen }: { canSeeRecords: boolean; onOpen: (entry: WorklistEntry, view: EncounterView) => void }) {
  const scope = useOpenedScope()
  const [day, setDay] = useState(localDay)
  const [skip, setSkip] = useState(0)
  const list = useQuery(ClinicQueries.worklist(scope, day, skip))
  const rows = list.data ?? []
  return (
    <section className="clinic-panel" aria-label="Consultations worklist">
      <div className="clinic-form">
        <TextField
          label="Clinic day"
          type="date"
          value={day}
          onChange={(event) => {
            setDay(event.target.value)
            setSkip(0)
          }}
        />
      </div>
      {list.isError ? (
        <StateMessage kind="failed" title={describeError(list.error, LoadText)} action={<Button onClick={() => void list.refetch()}>Try again</Button>} />
      ) : list.isPending ? (
        <p className="clinic-note">Loading encounters…</p>
      ) : rows.length === 0 ? (
        <StateMessage kind="empty" title="No consultations for this day." />
      ) : (
        <Table label="Consultations">
          <TableHead titles={['Encounter', 'Patient', 'Visit type', 'Started', 'Status', 'Actions']} />
          <tbody>
            {rows.map((entry) => (
              <tr key={entry.encounter.id}>
                <td>{entry.encounter.code}</td>
                <td>
                  <bdi>{entry.patientName}</bdi>
                </td>
                <td>{visitTypeName(entry.encounter.consultationType, 'encounter')}</td>
                <td>{dayTimeText(entry.encounter.startDate)}</td>
                <td>{entry.encounter.isClosed ? 'Closed' : 'Open'}</td>
                <EncounterActions code={entry.encounter.code} canSeeRecords={canSeeRecords} onOpen={(view) => { onOpen(entry, view) }} />
              </tr>
            ))}
          </tbody>
        </Table>
      )}
      <ListPager skip={skip} count={rows.length} onPage={setSkip} />
    </section>
  )
}
