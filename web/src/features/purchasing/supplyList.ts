import { dateDimensions, type GroupDimension } from '../../shared/groupedSummary/index.ts'
import { balanceOf, paymentState } from './paymentState.ts'
import type { Supply } from './supplyService.ts'

// The list's period, filters and statistics over the posted purchases.

export interface Period {
  from: Date
  to: Date
}

// 30 days back from 00:00 to today at 23:59, local time.
export function defaultPeriod(now: Date): Period {
  const from = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 30, 0, 0, 0, 0)
  const to = new Date(now.getFullYear(), now.getMonth(), now.getDate(), 23, 59, 59, 999)
  return { from, to }
}

export interface ListFilters {
  period: Period
  search: string
  // The status filter's names; every sale-or-return badge reads "Sale or Return".
  statuses: readonly string[]
  // Supplier and store names; none chosen keeps them all.
  suppliers: readonly string[]
  stores: readonly string[]
  staff: readonly string[]
  revisions: readonly string[]
  transfers: readonly string[]
  invoiceTypes: readonly string[]
}

export const RevisionNames = ['Edited', 'Original'] as const
export const TransferNames = ['Has Transfers', 'No Transfers'] as const
export const InvoiceTypeNames = ['Order', 'Purchase'] as const

export const noFilters = (now: Date): ListFilters => ({ period: defaultPeriod(now), search: '', statuses: [], suppliers: [], stores: [], staff: [], revisions: [], transfers: [], invoiceTypes: [] })

export const staffOf = (supply: Supply): string => supply.enteredBy || supply.staff
const revisionOf = (supply: Supply): string => (supply.isEdited ? 'Edited' : 'Original')
const transfersOf = (supply: Supply): string => (supply.transferCount > 0 ? 'Has Transfers' : 'No Transfers')

interface Parties<Row> {
  supplier: (row: Row) => string
  staff: (row: Row) => string
  store: (row: Row) => string
  date: (row: Row) => string | null
}

// What the list can be grouped by, in the order offered; purchases and
// orders share the ids so one choice groups both.
export const partyDimensions = <Row>(parties: Parties<Row>): readonly GroupDimension<Row>[] => [
  { id: 'supplier', label: 'Supplier', valueOf: parties.supplier },
  { id: 'staff', label: 'Staff', valueOf: parties.staff },
  { id: 'store', label: 'Store', valueOf: parties.store },
  ...dateDimensions<Row>(parties.date),
]

export const SupplyDimensions = partyDimensions<Supply>({ supplier: (supply) => supply.supplier, staff: staffOf, store: (supply) => supply.store, date: (supply) => supply.date })

export const supplyFigures = (supply: Supply) => ({ total: supply.amount, paid: supply.paymentPaid ?? supply.cash })

export const chosen = (names: readonly string[], name: string): boolean => names.length === 0 || names.includes(name)

export const StatusNames = ['Fully Paid', 'Partially Paid', 'Unpaid', 'Overdue', 'Ready for payment', 'Sale or Return'] as const

export function statusName(supply: Supply, now: Date): string | null {
  const state = paymentState(supply, now, () => '')
  if (state === null) return null
  return state.kind === 'sor' ? 'Sale or Return' : state.label
}

export const inPeriod = (date: string | null, period: Period): boolean => {
  if (date === null || date === '') return false
  const when = new Date(date).getTime()
  return when >= period.from.getTime() && when <= period.to.getTime()
}

export const searched = (texts: readonly string[], search: string): boolean => {
  const needle = search.trim().toLowerCase()
  return needle === '' || texts.some((text) => text.toLowerCase().includes(needle))
}

export function shownSupplies(supplies: readonly Supply[], filters: ListFilters, now: Date): Supply[] {
  if (!chosen(filters.invoiceTypes, 'Purchase')) return []
  return supplies
    .filter((supply) => inPeriod(supply.date, filters.period) && searched([supply.receiptNo, supply.supplier, supply.staff, supply.enteredBy, supply.store], filters.search))
    .filter((supply) => chosen(filters.statuses, statusName(supply, now) ?? '') && chosen(filters.suppliers, supply.supplier) && chosen(filters.stores, supply.store))
    .filter((supply) => chosen(filters.staff, staffOf(supply)) && chosen(filters.revisions, revisionOf(supply)) && chosen(filters.transfers, transfersOf(supply)))
    .sort((first, second) => (second.date ?? '').localeCompare(first.date ?? '') || second.id - first.id)
}

// The distinct names a filter offers, in order.
export const namesOf = (names: readonly string[]): string[] => [...new Set(names.filter((name) => name !== ''))].sort((first, second) => first.localeCompare(second))

export interface ListStats {
  suppliers: number
  purchases: number
  total: number
  paid: number
  paidPercent: number
  unpaid: number
  duePercent: number
}

const percentOf = (part: number, whole: number): number => (whole > 0 ? Math.round((part / whole) * 100) : 0)

export function listStats(supplies: readonly Supply[], now: Date): ListStats {
  const total = supplies.reduce((sum, supply) => sum + supply.amount, 0)
  const paid = supplies.reduce((sum, supply) => sum + (supply.paymentPaid ?? supply.cash), 0)
  const unpaid = supplies.reduce((sum, supply) => sum + balanceOf(supply), 0)
  const due = supplies
    .filter((supply) => {
      const kind = paymentState(supply, now, () => '')?.kind
      return kind === 'overdue' || kind === 'ready'
    })
    .reduce((sum, supply) => sum + balanceOf(supply), 0)
  return {
    suppliers: new Set(supplies.map((supply) => supply.supplierId)).size,
    purchases: supplies.length,
    total,
    paid,
    paidPercent: percentOf(paid, total),
    unpaid,
    duePercent: percentOf(due, unpaid),
  }
}
