import { useTabRows } from '../accountingQueries.ts'
import { AccountingService, type BankDepositRow } from '../accountingService.ts'
import type { AccountingTabProps } from './accountingTab.ts'
import { EntryButton, TabTable } from './TabTable.tsx'
import { sortable, two } from './tabColumns.tsx'

const statusName = (row: BankDepositRow): string => (row.statusId === 0 ? 'Available' : 'Used')

const columns = sortable<BankDepositRow>([
  { key: 'reference', header: 'Reference' },
  { key: 'date', header: 'Date' },
  { key: 'paidBy', header: 'Paid by' },
  { key: 'account', header: 'Bank account' },
  { key: 'amount', header: 'Amount', className: 'num', render: (row) => two(row.amount) },
  { key: 'statusId', header: 'Status', render: (row) => statusName(row), sortText: statusName },
])

export function BankDeposits({ view }: AccountingTabProps) {
  const rows = useTabRows('bankPayments', AccountingService.bankDeposits)
  return (
    <TabTable
      columns={columns}
      rows={rows}
      view={view}
      getRowKey={(row, index) => `${row.reference}:${String(index)}`}
      emptyTitle="No bank payments found"
      emptyDescription="Bank payments recorded for customers will appear here."
    />
  )
}

export const BankDepositsActions = ({ openEntry }: AccountingTabProps) => <EntryButton openEntry={openEntry} kind="bankPayment" label="Add bank payment" />
