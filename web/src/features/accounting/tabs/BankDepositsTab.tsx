import { Button } from '../../../kit/Button.tsx'
import { DataPage } from '../../../kit/dataPage/index.ts'
import { useTabRows } from '../accountingQueries.ts'
import { AccountingService, type BankDepositRow } from '../accountingService.ts'
import type { AccountingTabProps } from './accountingTab.ts'
import { shownRows, sortable, tableLoading, tableSorting, two } from './tabTable.tsx'

const columns = sortable<BankDepositRow>([
  { key: 'reference', header: 'Reference' },
  { key: 'date', header: 'Date' },
  { key: 'paidBy', header: 'Paid by' },
  { key: 'account', header: 'Bank account' },
  { key: 'amount', header: 'Amount', className: 'num', render: (row) => two(row.amount) },
  { key: 'statusId', header: 'Status', render: (row) => (row.statusId === 0 ? 'Available' : 'Used') },
])

export function BankDeposits({ view }: AccountingTabProps) {
  const rows = useTabRows('bankPayments', AccountingService.bankDeposits)
  return (
    <DataPage.Table
      columns={columns}
      rows={shownRows(rows.data ?? [], view)}
      getRowKey={(row, index) => `${row.reference}:${String(index)}`}
      {...tableSorting(view)}
      {...tableLoading(rows)}
      emptyTitle="No bank payments found"
      emptyDescription="Bank payments recorded for customers will appear here."
    />
  )
}

export function BankDepositsActions({ openEntry }: AccountingTabProps) {
  return (
    <Button variant="primary" onClick={() => { openEntry('bankPayment'); }}>
      Add bank payment
    </Button>
  )
}
