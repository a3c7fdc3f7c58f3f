import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { describeError } from '../../platform/api/describeError.ts'
import type { ExpenseSummaryRow } from './expenseService.ts'
import type { useExpenseSummary } from './expenseQueries.ts'

interface Props {
  groupLabel: string
  summary: ReturnType<typeof useExpenseSummary>
  rows: readonly ExpenseSummaryRow[]
  money: (amount: number) => string
  onOpen: (row: ExpenseSummaryRow) => void
}

// The period's expenses by one grouping; a group opens its vouchers.
export function ExpenseSummaryTable({ groupLabel, summary, rows, money, onOpen }: Props) {
  const columns: DataColumn<ExpenseSummaryRow>[] = [
    { key: 'description', header: groupLabel, render: (row) => <bdi>{row.description || '—'}</bdi> },
    { key: 'transactionCount', header: 'Transactions', className: 'num' },
    { key: 'scheduledCount', header: 'Scheduled', className: 'num' },
    { key: 'totalAmount', header: 'Total', className: 'num', render: (row) => money(row.totalAmount) },
  ]
  return (
    <DataPage.Table
      columns={columns}
      rows={rows}
      getRowKey={(row, index) => `${row.description}-${String(index)}`}
      onRowClick={onOpen}
      isLoading={summary.isPending}
      isError={summary.isError}
      error={summary.isError ? describeError(summary.error, 'Failed to load expense report.') : null}
      onRetry={() => void summary.refetch()}
      emptyTitle="No expenses in this period"
      emptyDescription="Expenses recorded between the chosen dates appear here."
    />
  )
}
