import { useQuery } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import type { LoanRow } from './accountingService.ts'
import { AccountingQueries } from './accountingDetailQueries.ts'

export type DetailsSubject = { kind: 'journal'; journalId: number } | { kind: 'audit'; chequeId: number } | { kind: 'loan'; loan: LoanRow }

const two = (value: number): string => value.toFixed(2)

function JournalView({ journalId }: { journalId: number }) {
  const journal = useQuery(AccountingQueries.journal(journalId))
  const data = journal.data
  if (journal.isLoading) return <p>Loading…</p>
  if (!data) return <Alert tone="danger">{describeError(journal.error, 'The journal could not be loaded.')}</Alert>
  return (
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
              <td className="num">{two(line.debit)}</td>
              <td className="num">{two(line.credit)}</td>
            </tr>
          ))}
        </tbody>
      </Table>
    </>
  )
}

function AuditView({ chequeId }: { chequeId: number }) {
  const audit = useQuery(AccountingQueries.audit(chequeId))
  if (audit.isLoading) return <p>Loading…</p>
  if (!audit.data) return <Alert tone="danger">{describeError(audit.error, 'The audit trail could not be loaded.')}</Alert>
  return (
    <>
      <h3>Audit trail</h3>
      <Table label="Audit trail">
        <TableHead titles={['When', 'Who', 'Action', 'Reference']} />
        <tbody>
          {audit.data.map((entry, index) => (
            <tr key={index}>
              <td>{entry.when}</td>
              <td>{entry.who}</td>
              <td>{entry.action}</td>
              <td>{entry.reference}</td>
            </tr>
          ))}
        </tbody>
      </Table>
    </>
  )
}

// The loan row carries its forecast and its posted repayments.
function LoanView({ loan }: { loan: LoanRow }) {
  return (
    <>
      <h3>Forecast — not posted payments</h3>
      <Table label="Forecast — not posted payments">
        <TableHead titles={['Due', 'Principal', 'Interest', 'Total', 'Remaining principal']} />
        <tbody>
          {loan.schedule.map((line) => (
            <tr key={line.number}>
              <td>{line.dueDate}</td>
              <td className="num">{two(line.principal)}</td>
              <td className="num">{two(line.interest)}</td>
              <td className="num">{two(line.total)}</td>
              <td className="num">{two(line.remainingPrincipal)}</td>
            </tr>
          ))}
        </tbody>
      </Table>
      <h3>Actual repayments</h3>
      <Table label="Actual repayments">
        <TableHead titles={['Journal', 'Principal', 'Interest expense']} />
        <tbody>
          {loan.repayments.length === 0 && (
            <tr>
              <td colSpan={3} className="accounting-details__none">
                No repayments yet.
              </td>
            </tr>
          )}
          {loan.repayments.map((repayment) => (
            <tr key={repayment.id}>
              <td>
                #{repayment.journalId}
                {repayment.reversed && ' (Reversed)'}
              </td>
              <td className="num">{two(repayment.principal)}</td>
              <td className="num">{two(repayment.interest)}</td>
            </tr>
          ))}
        </tbody>
      </Table>
    </>
  )
}

// A journal with its lines, a cheque's audit trail or a loan's schedule.
export function AccountingDetails({ subject, onClose }: { subject: DetailsSubject; onClose: () => void }) {
  return (
    <Modal open onClose={onClose} width="lg" title="Accounting details">
      <div className="accounting-details">
        {subject.kind === 'journal' && <JournalView journalId={subject.journalId} />}
        {subject.kind === 'audit' && <AuditView chequeId={subject.chequeId} />}
        {subject.kind === 'loan' && <LoanView loan={subject.loan} />}
      </div>
    </Modal>
  )
}
