import { Button } from '../../../kit/Button.tsx'
import { useTabRows } from '../accountingQueries.ts'
import { AccountingService, type JournalRow } from '../accountingService.ts'
import type { AccountingTabProps } from './accountingTab.ts'
import { TabTable } from './TabTable.tsx'
import { actionsColumn, sortable, two, type TabColumn } from './tabColumns.tsx'

// A payment may be reversed or reconciled once, and not after the other.
const isOpen = (row: JournalRow): boolean => !row.reversed && !row.reconciled

const paymentName = (row: JournalRow): string => row.receiptNo || `#${String(row.journalId)}`

export function Payments({ can, view, openEntry, showDetails }: AccountingTabProps) {
  const rows = useTabRows('payments', AccountingService.journals)
  const columns: TabColumn<JournalRow>[] = [
    ...sortable<JournalRow>([
      { key: 'receiptNo', header: 'Payment', render: paymentName, sortText: paymentName },
      { key: 'date', header: 'Date' },
      { key: 'remarks', header: 'Description', render: (row) => <>{row.remarks}{row.reversed && <small> · Reversed</small>}{row.reconciled && <small> · Reconciled</small>}</> },
      { key: 'debit', header: 'Debit', className: 'num', render: (row) => two(row.debit) },
      { key: 'credit', header: 'Credit', className: 'num', render: (row) => two(row.credit) },
    ]),
    actionsColumn((row: JournalRow) => (
      <span className="row-actions">
        <Button size="sm" onClick={() => { showDetails({ kind: 'journal', journalId: row.journalId }); }}>
          View details
        </Button>
        {isOpen(row) && can('authorize') && (
          <Button size="sm" onClick={() => { openEntry('reverse', { journalId: row.journalId, remarks: '' }); }}>
            Reverse payment
          </Button>
        )}
        {isOpen(row) && can('reconcile') && (
          <Button size="sm" onClick={() => { openEntry('reconcile', { journalId: row.journalId, remarks: '' }); }}>
            Reconcile payment
          </Button>
        )}
      </span>
    )),
  ]
  return (
    <TabTable
      columns={columns}
      rows={rows}
      view={view}
      getRowKey={(row) => row.journalId}
      emptyTitle="No payments found"
      emptyDescription="Completed accounting payments will appear here."
    />
  )
}
