import type { StockRow, StockStore } from '../../../shared/stock/stockList.ts'
import { duplicateKey } from '../../../shared/products/duplicateKey.ts'

// The stock list's own arithmetic: which stores an outlet holds, a row's
// quantity there, its state, and the filters, order and statistics over it.

export type StockState = 'Out' | 'Low' | 'OK'

export const outletStores = (stores: readonly StockStore[], outletId: number | null): StockStore[] =>
  outletId === null ? [...stores] : stores.filter((store) => store.outletId === outletId)

// The total, or the sum over the chosen outlet's stores only.
export function quantityOf(row: Pick<StockRow, 'total' | 'storeQuantities'>, outlet: readonly StockStore[] | null): number {
  if (outlet === null) return row.total
  return outlet.reduce((sum, store) => sum + (row.storeQuantities[String(store.storeId)] ?? 0), 0)
}

export function stockState(quantity: number, reorder: number | null): StockState {
  if (quantity <= 0) return 'Out'
  if (reorder !== null && reorder > 0 && quantity <= reorder) return 'Low'
  return 'OK'
}

export type StockTab = 'all' | 'out' | 'low'

// The tab a link asks for: `tab`, or `filterStatus` as the dashboard's
// "Manage Stock" sends it ("low" opens "Low Stock").
export const tabOf = (state: unknown): StockTab | undefined => {
  const asked = state as { tab?: unknown; filterStatus?: unknown } | null
  const tab = asked?.tab ?? asked?.filterStatus
  return tab === 'all' || tab === 'out' || tab === 'low' ? tab : undefined
}

export type Pricing = '' | 'above' | 'equal' | 'below'
export type Flag = 'taxable' | 'watched' | 'online' | 'allowFractions' | 'rawMaterial' | 'produce'

export interface StockFilters {
  search: string
  department: string
  category: string
  manufacturer: string
  lastSupplier: string
  tagItems: readonly number[]
  pricing: Pricing
  hasImage: '' | 'yes' | 'no'
  productDetails: '' | 'yes' | 'no'
  duplicates: boolean
  flags: readonly Flag[]
  outletId: number | null
  // The store whose quantity "Min Qty" and "Max Qty" test; null for the total.
  qtyStore: number | null
  minQty: string
  maxQty: string
  minReorder: string
  maxReorder: string
  minRate: string
  maxRate: string
  minValidity: string
  maxValidity: string
  minDaysLeft: string
  maxDaysLeft: string
  impact: string
  demand: string
}

export const NoFilters: StockFilters = {
  search: '',
  department: '',
  category: '',
  manufacturer: '',
  lastSupplier: '',
  tagItems: [],
  pricing: '',
  hasImage: '',
  productDetails: '',
  duplicates: false,
  flags: [],
  outletId: null,
  qtyStore: null,
  minQty: '',
  maxQty: '',
  minReorder: '',
  maxReorder: '',
  minRate: '',
  maxRate: '',
  minValidity: '',
  maxValidity: '',
  minDaysLeft: '',
  maxDaysLeft: '',
  impact: '',
  demand: '',
}

// Leaving advanced mode drops the filters only it offers.
export const withoutAnalytics = (filters: StockFilters): StockFilters => ({ ...filters, impact: '', demand: '', minDaysLeft: '', maxDaysLeft: '' })

const bound = (text: string): number | null => (text.trim() === '' || !Number.isFinite(Number(text)) ? null : Number(text))
const within = (value: number | null, min: string, max: string): boolean => {
  const low = bound(min)
  const high = bound(max)
  if (low === null && high === null) return true
  if (value === null) return false
  return (low === null || value >= low) && (high === null || value <= high)
}
const lower = (text: string): string => text.trim().toLowerCase()

// Products of the same name and code, the first of them included.
const duplicateKeys = (rows: readonly StockRow[]): Set<string> => {
  const seen = new Map<string, number>()
  for (const row of rows) {
    const key = duplicateKey(row)
    if (key !== null) seen.set(key, (seen.get(key) ?? 0) + 1)
  }
  return new Set([...seen].filter(([, times]) => times > 1).map(([key]) => key))
}

export interface FilterContext {
  outlet: readonly StockStore[] | null
  canSeeCost: boolean
  advanced: boolean
}

// The rows' searched texts, lower-cased once per list rather than on every
// keystroke (the page keeps its sorted list while the search changes).
const searchTexts = new WeakMap<readonly StockRow[], string[]>()
function searchTextsOf(rows: readonly StockRow[]): string[] {
  let texts = searchTexts.get(rows)
  if (texts === undefined) {
    texts = rows.map((row) => `${row.description} ${row.code} ${row.tags}`.toLowerCase())
    searchTexts.set(rows, texts)
  }
  return texts
}

type Check = (row: StockRow, index: number) => boolean

// Only the filters that are set test a row; the order of the rows is kept.
export function filterStocks(rows: readonly StockRow[], filters: StockFilters, context: FilterContext): StockRow[] {
  const needle = lower(filters.search)
  const duplicates = filters.duplicates ? duplicateKeys(rows) : null
  const tested = (row: StockRow): number => (filters.qtyStore === null ? quantityOf(row, context.outlet) : (row.storeQuantities[String(filters.qtyStore)] ?? 0))
  const ranged = (min: string, max: string, value: (row: StockRow) => number | null): Check | false => (bound(min) !== null || bound(max) !== null) && ((row) => within(value(row), min, max))
  const advanced = context.advanced
  const texts = needle === '' ? [] : searchTextsOf(rows)
  const checks = [
    needle !== '' && ((_row: StockRow, index: number) => texts[index].includes(needle)),
    filters.department !== '' && ((row: StockRow) => row.department === filters.department),
    filters.category !== '' && ((row: StockRow) => row.category === filters.category),
    filters.manufacturer !== '' && ((row: StockRow) => row.manufacturer === filters.manufacturer),
    filters.lastSupplier !== '' && ((row: StockRow) => row.lastSupplier === filters.lastSupplier),
    filters.tagItems.length > 0 && ((row: StockRow) => filters.tagItems.some((id) => row.tagItemIds.includes(id))),
    context.canSeeCost && filters.pricing !== '' && ((row: StockRow) => pricingMatches(row, filters.pricing)),
    filters.hasImage !== '' && ((row: StockRow) => (row.imageUrl !== '') === (filters.hasImage === 'yes')),
    filters.productDetails !== '' && ((row: StockRow) => row.hasProductDetails === (filters.productDetails === 'yes')),
    duplicates !== null && ((row: StockRow) => duplicates.has(duplicateKey(row) ?? '')),
    filters.flags.length > 0 && ((row: StockRow) => filters.flags.every((flag) => row[flag])),
    ranged(filters.minQty, filters.maxQty, tested),
    ranged(filters.minReorder, filters.maxReorder, (row) => row.totalReorderQty),
    ranged(filters.minRate, filters.maxRate, (row) => row.price),
    ranged(filters.minValidity, filters.maxValidity, (row) => row.validity),
    advanced && ranged(filters.minDaysLeft, filters.maxDaysLeft, (row) => row.daysToLast),
    advanced && filters.impact !== '' && ((row: StockRow) => row.impact === filters.impact),
    advanced && filters.demand !== '' && ((row: StockRow) => row.demand === filters.demand),
  ].filter((check): check is Check => check !== false)
  if (checks.length === 0) return [...rows]
  return rows.filter((row, index) => checks.every((check) => check(row, index)))
}

function pricingMatches(row: StockRow, pricing: Pricing): boolean {
  if (pricing === '') return true
  const difference = (row.price ?? 0) - (row.cost ?? 0)
  if (pricing === 'equal') return Math.abs(difference) < 0.005
  return pricing === 'above' ? difference >= 0.005 : difference <= -0.005
}

export function tabRows(rows: readonly StockRow[], tab: StockTab, outlet: readonly StockStore[] | null): StockRow[] {
  if (tab === 'all') return [...rows]
  const wanted: StockState = tab === 'out' ? 'Out' : 'Low'
  return rows.filter((row) => stockState(quantityOf(row, outlet), row.totalReorderQty) === wanted)
}

export interface StockStats {
  total: number
  out: number
  low: number
  expiring: number
}

export function stockStats(rows: readonly StockRow[], outlet: readonly StockStore[] | null): StockStats {
  const stats = { total: rows.length, out: 0, low: 0, expiring: 0 }
  for (const row of rows) {
    const state = stockState(quantityOf(row, outlet), row.totalReorderQty)
    if (state === 'Out') stats.out += 1
    if (state === 'Low') stats.low += 1
    if (row.validity !== null && row.validity > 0 && row.validity <= 30) stats.expiring += 1
  }
  return stats
}

export type StockSort = 'name' | 'price' | 'totalStocks' | 'category' | 'manufacturer'

const sortValue = (row: StockRow, sort: StockSort, outlet: readonly StockStore[] | null): string | number | null => {
  if (sort === 'name') return row.description === '' ? null : row.description
  if (sort === 'price') return row.price
  if (sort === 'totalStocks') return quantityOf(row, outlet)
  const text = row[sort]
  return text === '' ? null : text
}

// One collator for a whole sort: comparing text through localeCompare with
// options builds one per comparison, seconds over a large list.
const textOrder = new Intl.Collator(undefined, { sensitivity: 'base' })

// Ascending or descending; empty values last either way.
export function sortStocks(rows: readonly StockRow[], sort: StockSort, direction: 'asc' | 'desc', outlet: readonly StockStore[] | null): StockRow[] {
  const sign = direction === 'asc' ? 1 : -1
  return [...rows].sort((left, right) => {
    const a = sortValue(left, sort, outlet)
    const b = sortValue(right, sort, outlet)
    if (a === null || b === null) return a === b ? 0 : a === null ? 1 : -1
    const order = typeof a === 'number' && typeof b === 'number' ? a - b : textOrder.compare(String(a), String(b))
    return sign * order
  })
}

// The values present in a column, for its one-value filter.
export const choicesOf = (rows: readonly StockRow[], column: 'department' | 'category' | 'manufacturer' | 'lastSupplier' | 'impact' | 'demand'): string[] =>
  [...new Set(rows.map((row) => row[column]).filter((value) => value !== '' && value !== '-'))].sort((a, b) => a.localeCompare(b))
