import type { BreakdownItem, StaffSummary } from './cashControlService.ts'

export interface AccountTotal {
  accountId: number
  account: string
  inflow: number
  outflow: number
  net: number
  rows: BreakdownItem[]
}

// Breakdown rows summed per account, zero sums left out, largest absolute net first.
export function accountTotals(items: readonly BreakdownItem[]): AccountTotal[] {
  const totals = new Map<number, AccountTotal>()
  for (const item of items) {
    const total = totals.get(item.accountId) ?? { accountId: item.accountId, account: item.account, inflow: 0, outflow: 0, net: 0, rows: [] }
    total.inflow += item.inflow
    total.outflow += item.outflow
    total.net += item.netMovement
    total.rows.push(item)
    totals.set(item.accountId, total)
  }
  return [...totals.values()].filter((total) => total.net !== 0 || total.inflow !== 0 || total.outflow !== 0).sort((a, b) => Math.abs(b.net) - Math.abs(a.net))
}

export const statusTone = (status: string): 'success' | 'info' | 'danger' => {
  const normalized = status.toLowerCase()
  return normalized === 'reconciled' ? 'success' : normalized === 'overage' ? 'info' : 'danger'
}

export const statusLabel = (status: string): string => {
  const normalized = status.toLowerCase()
  return normalized === 'reconciled' ? 'Reconciled' : normalized === 'overage' ? 'Overage' : 'Shortage'
}

export function transactionTypes(staff: StaffSummary, purchases: boolean): { label: string; amount: number }[] {
  return [
    { label: purchases ? 'Purchases' : 'Sales', amount: staff.totalSales },
    { label: purchases ? 'Supplier Refund' : 'Refund', amount: staff.totalRefund },
    { label: purchases ? 'Supplier Payment' : 'Customer Deposit', amount: staff.totalDeposit },
    { label: 'Coupon', amount: staff.totalCoupon },
    { label: 'Tax', amount: staff.totalTax },
  ].filter((row) => row.amount !== 0)
}

export const matchesSearch = (needle: string, ...fields: string[]): boolean => needle === '' || fields.some((field) => field.toLowerCase().includes(needle))

// A local calendar date some days back, YYYY-MM-DD.
export function daysAgo(days: number, now = new Date()): string {
  const day = new Date(now.getFullYear(), now.getMonth(), now.getDate() - days)
  return `${String(day.getFullYear())}-${String(day.getMonth() + 1).padStart(2, '0')}-${String(day.getDate()).padStart(2, '0')}`
}
