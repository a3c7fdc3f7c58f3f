import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { failureText } from './failureText.ts'
import { dayTimeText } from '../../../shared/format/formatters.ts'
import { ListPager } from '../ListPager.tsx'
import { useOpenedScope } from '../openedScope.ts'
import { LaboratoryQueries } from '../clinicQueries.ts'
import type { LabRequest } from './laboratoryReaders.ts'

export const ResultsLoadText = 'Unable to load laboratory results.'

interface Props {
  // The patient whose completed results are listed; the pending requests without one.
  customerId: number | null
  onOpen: (request: LabRequest) => void
  onHistory: (request: LabRequest) => void
}

// The pending requests, or a patient's completed results, a page at a time.
export function RequestList({ customerId, onOpen, onHistory }: Props) {
  const scope = useOpenedScope()
  const [skip, setSkip] = useState(0)
  const list = useQuery(LaboratoryQueries.requests(scope, customerId, skip))
  const rows = list.data ?? []
  if (list.isError) return <StateMessage kind="failed" title={failureText(list.error, ResultsLoadText)} action={<Button onClick={() => void list.refetch()}>Try again</Button>} />
  if (list.isPending) return <p className="clinic-note">Loading laboratory requests…</p>
  return (
    <>
      {rows.length === 0 ? (
        <StateMessage kind="empty" title={customerId === null ? 'No pending laboratory requests.' : 'No completed results for this patient.'} />
      ) : (
        <Table label={customerId === null ? 'Pending laboratory requests' : 'Completed results'}>
          <TableHead titles={['Request', 'Date', 'Patient', 'Test', '']} />
          <tbody>
            {rows.map((row) => (
              <tr key={row.requestId}>
                <td>#{row.requestId}</td>
                <td>{dayTimeText(row.date)}</td>
                <td>
                  <bdi>{row.patientName}</bdi>
                </td>
                <td>
                  <bdi>{row.test}</bdi>
                </td>
                <td className="clinic-actions">
                  <Button size="sm" variant="primary" aria-label={`${customerId === null ? 'Enter result' : 'Open result'} for request #${String(row.requestId)}`} onClick={() => { onOpen(row) }}>
                    {customerId === null ? 'Enter result' : 'Open result'}
                  </Button>
                  {customerId === null && (
                    <Button size="sm" onClick={() => { onHistory(row) }}>
                      History for <bdi>{row.patientName}</bdi>
                    </Button>
                  )}
                </td>
              </tr>
            ))}
          </tbody>
        </Table>
      )}
      <ListPager skip={skip} count={rows.length} onPage={setSkip} />
    </>
  )
}
