import { Badge } from '../../kit/Badge.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { dayText } from '../../shared/format/formatters.ts'
import type { ExpenseVoucher } from './expenseService.ts'
import type { useExpenseDetails } from './expenseQueries.ts'
import { statusBadge, typeLabel } from './voucherModel.ts'

interface Props {
  details: ReturnType<typeof useExpenseDetails>
  rows: readonly ExpenseVoucher[]
  money: (amount: number) => string
  onOpen?: (voucher: ExpenseVoucher) => void
}

const columns = (money: (amount: number) => string): DataColumn<ExpenseVoucher>[] => [
  { key: 'date', header: 'Date', render: (row) => dayText(row.date) },
  { key: 'receiptNo', header: 'Receipt', render: (row) => <bdi>{row.receiptNo}</bdi> },
  { key: 'type', header: 'Type', render: (row) => typeLabel(row.type) },
  { key: 'category', header: 'Category', render: (row) => <bdi>{row.category}</bdi> },
  { key: 'transactor', header: 'Vendor', render: (row) => <bdi>{row.transactor}</bdi> },
  { key: 'outlet', header: 'Outlet', render: (row) => <bdi>{row.outlet}</bdi> },
  { key: 'amount', header: 'Amount', className: 'num', render: (row) => money(row.amount) },
  {
    key: 'status',
    header: 'Status',
    render: (row) => {
      const badge = statusBadge(row)
      return <Badge tone={badge.tone}>{badge.text}</Badge>
    },
  },
  { key: 'remarks', header: 'Remarks', render: (row) => <bdi>{row.remarks}</bdi> },
]

// The period's vouchers, one row each.
export function ExpenseDetailsTable({ details, rows, money, onOpen }: Props) {
  return (
    <DataPage.Table
      columns={columns(money)}
      rows={rows}
      getRowKey={(row, index) => `${String(row.journalId)}-${row.approvalSessionId}-${String(index)}`}
      onRowClick={onOpen}
      isLoading={details.isPending}
      isError={details.isError}
      error={details.isError ? describeError(details.error, 'Failed to load expense details.') : null}
      onRetry={() => void details.refetch()}
      emptyTitle="No expenses found"
      emptyDescription="No voucher matches the period and filters."
    />
  )
}
