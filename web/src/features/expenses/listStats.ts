import type { Stat } from '../../kit/dataPage/index.ts'
import type { ExpenseSummaryRow, ExpenseVoucher } from './expenseService.ts'

interface Figures {
  total: number
  count: number
  pending: number
  scheduled: number
}

export const summaryFigures = (rows: readonly ExpenseSummaryRow[]): Figures => ({
  total: rows.reduce((sum, row) => sum + row.totalAmount, 0),
  count: rows.reduce((sum, row) => sum + row.transactionCount, 0),
  pending: 0,
  scheduled: rows.reduce((sum, row) => sum + row.scheduledCount, 0),
})

export const detailFigures = (vouchers: readonly ExpenseVoucher[]): Figures => ({
  total: vouchers.reduce((sum, voucher) => sum + voucher.amount, 0),
  count: vouchers.length,
  pending: vouchers.filter((voucher) => voucher.isPendingApproval).length,
  scheduled: vouchers.filter((voucher) => voucher.isScheduled).length,
})

// Total, the average, the count, and the pending and scheduled counts when there are any.
export function listStats(figures: Figures, money: (amount: number) => string, per: 'transaction' | 'voucher'): Stat[] {
  const stats: Stat[] = [
    { key: 'total', label: 'Total', value: money(figures.total) },
    { key: 'average', label: `Average per ${per}`, value: money(figures.count > 0 ? figures.total / figures.count : 0) },
    { key: 'count', label: per === 'voucher' ? 'Vouchers' : 'Transactions', value: figures.count },
  ]
  if (figures.pending > 0) stats.push({ key: 'pending', label: 'Pending', value: figures.pending })
  if (figures.scheduled > 0) stats.push({ key: 'scheduled', label: 'Scheduled', value: figures.scheduled })
  return stats
}
