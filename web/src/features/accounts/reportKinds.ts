import { z } from 'zod'

export type ReportKind = 'transactions' | 'ledger' | 'loyalty-ledger' | 'coupons'

export interface ReportTab {
  kind: ReportKind
  title: string
  role: number
  customersOnly: boolean
}

export const ReportTabs: readonly ReportTab[] = [
  { kind: 'transactions', title: 'Transactions', role: 50, customersOnly: false },
  { kind: 'ledger', title: 'Ledger', role: 70, customersOnly: false },
  { kind: 'loyalty-ledger', title: 'Loyalty ledger', role: 86, customersOnly: true },
  { kind: 'coupons', title: 'Coupons', role: 92, customersOnly: true },
]

export const reportTabsFor = (isCustomer: boolean, hasRole: (role: number) => boolean): ReportTab[] =>
  ReportTabs.filter((tab) => hasRole(tab.role) && (isCustomer || !tab.customersOnly))

const pad = (value: number): string => String(value).padStart(2, '0')
const localDay = (date: Date): string => `${String(date.getFullYear())}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`

// From the same day a month ago to today; coupons start without dates. A day
// the earlier month lacks (31 March) becomes its last day.
export function initialPeriod(kind: ReportKind, today: Date): { from: string; to: string } {
  if (kind === 'coupons') return { from: '', to: '' }
  const lastOfPrevious = new Date(today.getFullYear(), today.getMonth(), 0).getDate()
  const from = new Date(today.getFullYear(), today.getMonth() - 1, Math.min(today.getDate(), lastOfPrevious))
  return { from: localDay(from), to: localDay(today) }
}

// Ledger and loyalty read as a running account, oldest first; the others newest first.
export const oldestFirst = (kind: ReportKind): boolean => kind === 'ledger' || kind === 'loyalty-ledger'
export const hasBalances = oldestFirst

const Value = z.union([z.string(), z.number(), z.boolean()]).nullish()
export const ReportRow = z.record(z.string(), z.unknown())
export type ReportRow = z.output<typeof ReportRow>

// The first member present under any of the names, camelCase before PascalCase.
export function member(row: ReportRow, ...names: string[]): string | number | boolean | null {
  for (const name of names.flatMap((entry) => [entry, entry.charAt(0).toUpperCase() + entry.slice(1)])) {
    const value = Value.safeParse(row[name])
    if (value.success && value.data !== undefined && value.data !== null && value.data !== '') return value.data
  }
  return null
}

export function sortedRows(rows: readonly ReportRow[], kind: ReportKind): ReportRow[] {
  const time = (row: ReportRow) => {
    const value = member(row, 'date', 'transactionDate', 'createdOn')
    const parsed = typeof value === 'string' ? Date.parse(value) : Number.NaN
    return Number.isNaN(parsed) ? 0 : parsed
  }
  const direction = oldestFirst(kind) ? 1 : -1
  return [...rows].sort((a, b) => direction * (time(a) - time(b)))
}

// Points are the value over the outlet's point value (the value itself when
// that is 0); whole numbers plain, others with up to 2 decimals.
export function pointsText(value: number, pointValue: number): string {
  const points = pointValue > 0 ? value / pointValue : value
  return Number.isInteger(points) ? String(points) : String(Number(points.toFixed(2)))
}

export interface ReportColumn {
  header: string
  names: string[]
  // money, points (loyalty), or text as it came
  as: 'money' | 'points' | 'text' | 'date'
}

const date: ReportColumn = { header: 'Date', names: ['date', 'transactionDate', 'createdOn'], as: 'date' }
const reference: ReportColumn = { header: 'Reference', names: ['reference', 'referenceNo'], as: 'text' }
const type: ReportColumn = { header: 'Type', names: ['type', 'transactionType', 'typeName'], as: 'text' }
const description: ReportColumn = { header: 'Description', names: ['description', 'narration'], as: 'text' }
const ledgerColumns = (as: 'money' | 'points'): ReportColumn[] => [
  date,
  reference,
  type,
  description,
  { header: 'Debit', names: ['debit'], as },
  { header: 'Credit', names: ['credit'], as },
  { header: 'Balance after entry', names: ['balanceAfter', 'balance', 'runningBalance'], as },
]

export const ReportColumns: Readonly<Record<ReportKind, ReportColumn[]>> = {
  transactions: [date, reference, type, description, { header: 'Amount', names: ['amount'], as: 'money' }],
  ledger: ledgerColumns('money'),
  'loyalty-ledger': ledgerColumns('points'),
  coupons: [
    date,
    { header: 'Coupon', names: ['coupon', 'couponCode', 'code'], as: 'text' },
    description,
    { header: 'Status', names: ['status'], as: 'text' },
    { header: 'Amount', names: ['amount'], as: 'money' },
    { header: 'Points used', names: ['pointsUsed'], as: 'text' },
    { header: 'Redeemed', names: ['redeemed', 'redeemedOn', 'redeemedDate'], as: 'text' },
  ],
}
