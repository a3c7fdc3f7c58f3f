import { useQuery } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { AccountingService } from './accountingService.ts'
import { accountingRowKeys } from './queryKeys.ts'

// One journal with its lines.
export function JournalDetails({ journalId, onClose }: { journalId: number; onClose: () => void }) {
  const journal = useQuery({ queryKey: accountingRowKeys.detail(journalId), queryFn: () => AccountingService.journal(journalId) })
  const data = journal.data
  return (
    <Modal open onClose={onClose} width="lg" title="Accounting details">
      {journal.isLoading && <p>Loading…</p>}
      {journal.isError && <Alert tone="danger">{describeError(journal.error, 'The journal could not be loaded.')}</Alert>}
      {data && (
        <>
          <h3>
            Journal #{data.journalId} · {data.date} · {data.enteredBy}
          </h3>
          {data.remarks !== '' && <p>{data.remarks}</p>}
          <Table label="Journal lines">
            <TableHead titles={['Account', 'Debit', 'Credit']} />
            <tbody>
              {data.lines.map((line, index) => (
                <tr key={index}>
                  <td>{line.account}</td>
                  <td className="num">{line.debit.toFixed(2)}</td>
                  <td className="num">{line.credit.toFixed(2)}</td>
                </tr>
              ))}
            </tbody>
          </Table>
        </>
      )}
    </Modal>
  )
}
