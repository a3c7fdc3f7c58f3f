import type { FilterChip } from '../../../kit/dataPage/index.ts'
import type { QueryParams } from '../services/queryString.ts'
import { localDate } from '../services/reportPeriod.ts'
import type { ReportRow } from '../services/reportPage.ts'

// The choices of the trading reports' filter dialog, by the parameter they fill.
export const ChoiceLists = {
  storeIds: { label: 'Store', options: 'stores' },
  outletIds: { label: 'Outlet', options: 'outlets' },
  devices: { label: 'Device', options: 'devices' },
  transactorIds: { label: 'Transactor', options: 'transactors' },
  staffIds: { label: 'Staff', options: 'staff' },
  typeIds: { label: 'Type', options: 'transaction-types' },
  departmentIds: { label: 'Department', options: 'departments' },
  categoryIds: { label: 'Category', options: 'categories' },
  manufacturerIds: { label: 'Manufacturer', options: 'manufacturers' },
  // No service list: the page offers the brands its rows carry.
  brandIds: { label: 'Brand', options: null },
} as const
export type ChoiceList = keyof typeof ChoiceLists
// The lists the service's filter options answer.
export type ServedChoiceList = { [List in ChoiceList]: (typeof ChoiceLists)[List]['options'] extends null ? never : List }[ChoiceList]

export const TransactionChoices: readonly ServedChoiceList[] = ['storeIds', 'outletIds', 'devices', 'transactorIds', 'staffIds', 'typeIds']
export const SalesChoices: readonly ServedChoiceList[] = ['storeIds', 'outletIds', 'devices', 'transactorIds', 'staffIds', 'departmentIds', 'categoryIds', 'manufacturerIds']

export const TxFilters = [
  { value: 'all', label: 'All Transactions' },
  { value: 'salesAndRefund', label: 'Sales & Refund' },
  { value: 'salesOnly', label: 'Sales Only' },
  { value: 'refundOnly', label: 'Refund Only' },
  { value: 'transferOnly', label: 'Outlet Transfer Only' },
] as const

export const PaymentTypes = [
  { value: 'cashAmount', label: 'Cash' },
  { value: 'cardAmount', label: 'Card' },
  { value: 'bankAmount', label: 'Bank' },
  { value: 'creditAmount', label: 'Credit' },
] as const

export interface TradingChoices {
  lists: Partial<Record<ChoiceList, readonly string[]>>
  paymentTypes: readonly string[]
  txFilter: string
  discountedOnly: boolean
}

export const NoChoices: TradingChoices = { lists: {}, paymentTypes: [], txFilter: 'all', discountedOnly: false }

// The query parameters of the choices; "all" and an unticked "Discounted" are not sent.
export function choiceParams(choices: TradingChoices): QueryParams {
  return {
    ...choices.lists,
    ...(choices.discountedOnly ? { discountedOnly: true } : {}),
    ...(choices.txFilter !== 'all' ? { txFilter: choices.txFilter } : {}),
  }
}

// Detail rows that carry any of the chosen payment types.
export const withPaymentTypes = (rows: readonly ReportRow[], types: readonly string[]): readonly ReportRow[] =>
  types.length === 0 ? rows : rows.filter((row) => types.some((type) => typeof row[type] === 'number' && row[type] !== 0))

const pad = (value: number) => String(value).padStart(2, '0')

// The ISO week's Monday.
const weekOf = (date: Date): string => {
  const monday = new Date(date.getFullYear(), date.getMonth(), date.getDate() - ((date.getDay() + 6) % 7))
  return `Week of ${localDate(monday)}`
}

const textOf = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '')

// A detail row's label under one grouping; an empty value is "(None)".
export function groupLabel(row: ReportRow, dimension: string): string {
  if (dimension.startsWith('__')) {
    const date = new Date(textOf(row.date))
    if (Number.isNaN(date.getTime())) return '(None)'
    if (dimension === '__day') return localDate(date)
    if (dimension === '__hour') return `${localDate(date)} ${pad(date.getHours())}:00`
    if (dimension === '__month') return `${String(date.getFullYear())}-${pad(date.getMonth() + 1)}`
    return weekOf(date)
  }
  const value = textOf(row[dimension])
  return value === '' ? '(None)' : value
}

export interface DetailGroup {
  label: string
  count: number
  totals: Record<string, number>
}

// The rows grouped by the chosen dimensions in order, labels joined with " / ", with their totals.
export function groupDetails(rows: readonly ReportRow[], dimensions: readonly string[], totalKeys: readonly string[]): DetailGroup[] {
  const groups = new Map<string, DetailGroup>()
  for (const row of rows) {
    const label = dimensions.map((dimension) => groupLabel(row, dimension)).join(' / ')
    const group = groups.get(label) ?? { label, count: 0, totals: Object.fromEntries(totalKeys.map((key) => [key, 0])) }
    group.count += 1
    for (const key of totalKeys) group.totals[key] += typeof row[key] === 'number' ? row[key] : 0
    groups.set(label, group)
  }
  return [...groups.values()].sort((a, b) => a.label.localeCompare(b.label, undefined, { numeric: true }))
}

// The shares of the non-zero payment types in the total.
export function paymentMix(totals: Readonly<Record<string, number>>): { label: string; amount: number; share: number }[] {
  const parts = PaymentTypes.map((type) => ({ label: type.label, amount: totals[type.value] ?? 0 })).filter((part) => part.amount !== 0)
  const whole = parts.reduce((sum, part) => sum + part.amount, 0)
  return parts.map((part) => ({ ...part, share: whole === 0 ? 0 : part.amount / whole }))
}

// The five largest by amount; an empty label is "Unspecified".
export function topFive(rows: readonly ReportRow[], labelKey: string, amountKey: string, countKey?: string): { label: string; amount: number; count: number }[] {
  const sums = new Map<string, { label: string; amount: number; count: number }>()
  for (const row of rows) {
    const label = textOf(row[labelKey]) || 'Unspecified'
    const entry = sums.get(label) ?? { label, amount: 0, count: 0 }
    entry.amount += typeof row[amountKey] === 'number' ? row[amountKey] : 0
    entry.count += countKey && typeof row[countKey] === 'number' ? row[countKey] : 1
    sums.set(label, entry)
  }
  return [...sums.values()].sort((a, b) => b.amount - a.amount).slice(0, 5)
}

export const optionId = (option: ReportRow): string => textOf(option.id ?? option.value ?? option.name)
export const optionName = (option: ReportRow): string => textOf(option.name ?? option.description ?? option.label) || optionId(option)

// One chip per narrowing choice, with the chosen names.
export function choiceChips(choices: TradingChoices, options: Partial<Record<ChoiceList, ReportRow[]>>): FilterChip[] {
  const lists = (Object.entries(choices.lists) as [ChoiceList, readonly string[]][]).filter(([, ids]) => ids.length > 0)
  return [
    ...lists.map(([list, ids]) => ({
      field: list,
      label: ChoiceLists[list].label,
      value: ids.map((id) => optionName(options[list]?.find((option) => optionId(option) === id) ?? { id })).join(', '),
    })),
    ...(choices.paymentTypes.length > 0 ? [{ field: 'paymentTypes', label: 'Payment type', value: choices.paymentTypes.map((type) => PaymentTypes.find((entry) => entry.value === type)?.label ?? type).join(', ') }] : []),
    ...(choices.txFilter !== 'all' ? [{ field: 'txFilter', label: 'Transactions', value: TxFilters.find((entry) => entry.value === choices.txFilter)?.label ?? choices.txFilter }] : []),
    ...(choices.discountedOnly ? [{ field: 'discountedOnly', label: 'Discounted', value: 'Only' }] : []),
  ]
}

export function withoutChoice(choices: TradingChoices, field: string): TradingChoices {
  if (field === 'paymentTypes') return { ...choices, paymentTypes: [] }
  if (field === 'txFilter') return { ...choices, txFilter: 'all' }
  if (field === 'discountedOnly') return { ...choices, discountedOnly: false }
  return { ...choices, lists: { ...choices.lists, [field]: [] } }
}

// The store a user bound to one store (a positive `userStoreId`) is limited to.
export function boundStore(...candidates: unknown[]): string | null {
  for (const candidate of candidates) {
    const id = typeof candidate === 'number' || typeof candidate === 'string' ? Number(candidate) : NaN
    if (Number.isSafeInteger(id) && id > 0) return String(id)
  }
  return null
}

// Only the bound store is offered and asked for; without one, nothing changes.
export function limitedToStore(choices: TradingChoices, options: Partial<Record<ChoiceList, ReportRow[]>>, store: string | null) {
  if (store === null) return { choices, options }
  const own = (options.storeIds ?? []).filter((option) => optionId(option) === store)
  return { choices: { ...choices, lists: { ...choices.lists, storeIds: [store] } }, options: { ...options, storeIds: own } }
}

const AnalystNames: Record<ChoiceList, string> = {
  storeIds: 'storeNames',
  transactorIds: 'transactors',
  staffIds: 'staffs',
  typeIds: 'types',
  outletIds: 'outlets',
  devices: 'devices',
  departmentIds: 'departments',
  categoryIds: 'categories',
  manufacturerIds: 'manufacturers',
  brandIds: 'brands',
}

// The choices as the analyst reads them: names rather than ids, "all" as null.
export function analystChoices(choices: TradingChoices, options: Partial<Record<ChoiceList, ReportRow[]>>): Record<string, unknown> {
  const names: Record<string, string[]> = Object.fromEntries(
    (Object.keys(AnalystNames) as ChoiceList[]).map((list): [string, string[]] => [
      AnalystNames[list],
      (choices.lists[list] ?? []).map((id) => optionName(options[list]?.find((option) => optionId(option) === id) ?? { id })),
    ]),
  )
  return {
    ...names,
    txFilter: choices.txFilter === 'all' ? null : choices.txFilter,
    discountedOnly: choices.discountedOnly,
    paymentTypes: choices.paymentTypes.map((type) => PaymentTypes.find((entry) => entry.value === type)?.label ?? type),
  }
}
