import { Button } from '../../../kit/Button.tsx'
import { useTabRows } from '../accountingQueries.ts'
import { AccountingService, type LoanRow } from '../accountingService.ts'
import type { AccountingTabProps } from './accountingTab.ts'
import { EntryButton, TabTable } from './TabTable.tsx'
import { actionsColumn, sortable, two, type TabColumn } from './tabColumns.tsx'

export function Loans({ view, openEntry, showDetails }: AccountingTabProps) {
  const rows = useTabRows('loans', AccountingService.loans)
  const columns: TabColumn<LoanRow>[] = [
    ...sortable<LoanRow>([
      { key: 'journalId', header: 'Loan', render: (row) => <>#{row.journalId}{row.reversed && <small> Reversed</small>}</> },
      { key: 'principal', header: 'Principal', className: 'num', render: (row) => two(row.principal) },
      { key: 'outstanding', header: 'Outstanding', className: 'num', render: (row) => two(row.outstanding) },
    ]),
    actionsColumn((row: LoanRow) => (
      <span className="row-actions">
        {!row.reversed && (
          <Button size="sm" onClick={() => { openEntry('repayment', { journalId: row.journalId }); }}>
            Repay
          </Button>
        )}
        <Button size="sm" onClick={() => { showDetails({ kind: 'loan', loan: row }); }}>
          View schedule
        </Button>
      </span>
    )),
  ]
  return (
    <TabTable
      columns={columns}
      rows={rows}
      view={view}
      getRowKey={(row) => row.journalId}
      emptyTitle="No external loans found"
      emptyDescription="External loans and their outstanding balances will appear here."
    />
  )
}

export const LoansActions = ({ openEntry }: AccountingTabProps) => <EntryButton openEntry={openEntry} kind="loan" label="Record loan" />
