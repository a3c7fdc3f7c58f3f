import type { ExpenseSummaryRow, ExpenseVoucher } from './expenseService.ts'

// Journal types among the vouchers.
export const PrepaidJournalType = 23
export const ConsumableJournalType = 26

export const CategoryTypeNames: Readonly<Record<number, string>> = { 0: 'General', 1: 'General', 2: 'Recurring', 3: 'Prepaid', 4: 'Consumable' }
export const categoryTypeName = (typeId: number | null): string => CategoryTypeNames[typeId ?? 0] ?? `Type ${String(typeId)}`

const TypeLabels: Readonly<Record<string, string>> = {
  expense: 'General',
  expenses: 'General',
  'prepaid expense': 'Prepaid',
  'prepaid expenses': 'Prepaid',
  'recurring expense': 'Schedule',
  'recurring expenses': 'Schedule',
  'consumable expense': 'Consumable',
  'consumable expenses': 'Consumable',
}

// The voucher's type as the list names it.
export function typeLabel(type: string): string {
  const known = TypeLabels[type.trim().toLowerCase()]
  if (type.trim().toLowerCase() in TypeLabels) return known
  const lower = type.toLowerCase()
  if (lower.includes('prepaid')) return 'Prepaid'
  if (lower.includes('consumable')) return 'Consumable'
  if (lower.includes('recurring')) return 'Schedule'
  return type
}

export function statusBadge(voucher: ExpenseVoucher): { text: string; tone: 'success' | 'warning' | 'danger' | 'brand' } {
  if (voucher.isScheduled) {
    if (voucher.scheduleStatus === 1) return { text: 'SUSPENDED', tone: 'warning' }
    if (voucher.scheduleStatus === 2) return { text: 'STOPPED', tone: 'danger' }
    return { text: 'RUNNING', tone: 'brand' }
  }
  return voucher.approved ? { text: 'APPROVED', tone: 'success' } : { text: 'PENDING', tone: 'warning' }
}

export const GroupBys = [
  { key: 'category', label: 'Category' },
  { key: 'outlet', label: 'Outlet' },
  { key: 'vendor', label: 'Vendor' },
  { key: 'staff', label: 'Staff' },
  { key: 'type', label: 'Type' },
] as const
export type GroupBy = (typeof GroupBys)[number]['key']

// The details of one group: outlet and category by id, the others by name.
export function groupFilter(groupBy: GroupBy, row: ExpenseSummaryRow): { filterField: string; filterValue: string } {
  if (groupBy === 'outlet') return { filterField: 'outlet', filterValue: String(row.outletId ?? row.description) }
  if (groupBy === 'category') return { filterField: 'category', filterValue: String(row.categoryId ?? row.description) }
  return { filterField: groupBy, filterValue: row.description }
}

export type TypeFilter = '' | 'General' | 'Prepaid' | 'Consumable' | 'Schedules'
export type StatusFilter = '' | 'Approved' | 'Pending'

export interface DetailFilters {
  vendor: string
  staff: string
  outlet: string
  type: TypeFilter
  status: StatusFilter
  search: string
}

export const NoDetailFilters: DetailFilters = { vendor: '', staff: '', outlet: '', type: '', status: '', search: '' }

const matchesType = (voucher: ExpenseVoucher, type: TypeFilter): boolean => {
  if (type === '') return true
  if (type === 'Schedules') return voucher.isScheduled
  return !voucher.isScheduled && !voucher.isPendingApproval && typeLabel(voucher.type) === type
}

const matchesStatus = (voucher: ExpenseVoucher, status: StatusFilter): boolean =>
  status === '' || (status === 'Approved' ? voucher.approved || voucher.isScheduled : voucher.isPendingApproval || voucher.isScheduled)

const matchesSearch = (voucher: ExpenseVoucher, search: string): boolean => {
  const wanted = search.trim().toLowerCase()
  return wanted === '' || Object.values(voucher).some((value) => (typeof value === 'string' || typeof value === 'number') && String(value).toLowerCase().includes(wanted))
}

// The Details view's filters, applied in the page; the status filter only for authorisers.
export function shownVouchers(vouchers: readonly ExpenseVoucher[], filters: DetailFilters, authoriser: boolean): ExpenseVoucher[] {
  return vouchers.filter(
    (voucher) =>
      (filters.vendor === '' || voucher.transactor === filters.vendor) &&
      (filters.staff === '' || voucher.staff === filters.staff) &&
      (filters.outlet === '' || voucher.outlet === filters.outlet) &&
      matchesType(voucher, filters.type) &&
      (!authoriser || matchesStatus(voucher, filters.status)) &&
      matchesSearch(voucher, filters.search),
  )
}

export const voucherStatusText = (voucher: ExpenseVoucher): string => (voucher.isScheduled ? 'Scheduled' : voucher.approved ? 'Approved' : 'Pending')

export const detailsCsvRows = (vouchers: readonly ExpenseVoucher[]): unknown[][] => [
  ['Date', 'Receipt', 'Type', 'Vendor', 'Staff', 'Outlet', 'Amount', 'Status', 'Remarks'],
  ...vouchers.map((voucher) => [voucher.date, voucher.receiptNo, typeLabel(voucher.type), voucher.transactor, voucher.staff, voucher.outlet, voucher.amount, voucherStatusText(voucher), voucher.remarks]),
]

export const summaryCsvRows = (groupLabel: string, rows: readonly ExpenseSummaryRow[]): unknown[][] => [
  [groupLabel, 'Transactions', 'Scheduled', 'Total'],
  ...rows.map((row) => [row.description, row.transactionCount, row.scheduledCount, row.totalAmount]),
]
