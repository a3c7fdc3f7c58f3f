import { chosenDimensions, groupKeyOf } from '../../shared/groupedSummary/index.ts'
import type { PurchaseOrder } from './orders/purchaseOrder.ts'
import { chosen, inPeriod, namesOf, partyDimensions, searched, shownSupplies, staffOf, SupplyDimensions, type ListFilters } from './supplyList.ts'
import type { Supply } from './supplyService.ts'

// The rows of the purchases list: posted purchases and purchase orders,
// newest first, under the same filters and grouping.

export type ListRow = { kind: 'purchase'; supply: Supply } | { kind: 'order'; order: PurchaseOrder }

export const OrderDimensions = partyDimensions<PurchaseOrder>({ supplier: (order) => order.supplier, staff: (order) => order.enteredBy, store: (order) => order.receivingStore, date: (order) => order.enteredOn })

// An order is no invoice yet: it has no payment state, revision or
// transfers, so choosing any of those filters leaves it out.
export function shownOrders(orders: readonly PurchaseOrder[], filters: ListFilters): PurchaseOrder[] {
  if (!chosen(filters.invoiceTypes, 'Order') || filters.statuses.length > 0 || filters.revisions.length > 0 || filters.transfers.length > 0) return []
  return orders.filter(
    (order) =>
      inPeriod(order.enteredOn, filters.period) &&
      searched([order.orderNo, order.supplier, order.enteredBy, order.receivingStore], filters.search) &&
      chosen(filters.suppliers, order.supplier) &&
      chosen(filters.stores, order.receivingStore) &&
      chosen(filters.staff, order.enteredBy),
  )
}

// The drafts on top are purchases in the making: the revision and transfer
// filters drop them, and so does asking for orders only.
export const showsDrafts = (filters: ListFilters): boolean => filters.revisions.length === 0 && filters.transfers.length === 0 && chosen(filters.invoiceTypes, 'Purchase')

const dateOf = (row: ListRow): number => {
  const when = new Date((row.kind === 'purchase' ? row.supply.date : row.order.enteredOn) ?? '').getTime()
  return Number.isNaN(when) ? Number.NEGATIVE_INFINITY : when
}

const keyOf = (row: ListRow, groupBy: readonly string[]): string =>
  row.kind === 'purchase' ? groupKeyOf(row.supply, chosenDimensions(SupplyDimensions, groupBy)) : groupKeyOf(row.order, chosenDimensions(OrderDimensions, groupBy))

export const rowKey = (row: ListRow): string => (row.kind === 'purchase' ? `purchase-${String(row.supply.id)}` : `order-${String(row.order.orderId)}`)

// `openGroup` is the summary group chosen, if any; ties in time keep the
// group order, then purchases before orders, newest record first.
export function listRows(supplies: readonly Supply[], orders: readonly PurchaseOrder[], filters: ListFilters, now: Date, groupBy: readonly string[], openGroup: string | null): ListRow[] {
  const rows: ListRow[] = [...shownSupplies(supplies, filters, now).map((supply) => ({ kind: 'purchase' as const, supply })), ...shownOrders(orders, filters).map((order) => ({ kind: 'order' as const, order }))]
  const idOf = (row: ListRow) => (row.kind === 'purchase' ? row.supply.id : row.order.orderId)
  return rows
    .filter((row) => openGroup === null || keyOf(row, groupBy) === openGroup)
    .sort((first, second) => dateOf(second) - dateOf(first) || keyOf(first, groupBy).localeCompare(keyOf(second, groupBy)) || (first.kind === second.kind ? 0 : first.kind === 'purchase' ? -1 : 1) || idOf(second) - idOf(first))
}

export const purchasesOf = (rows: readonly ListRow[]): Supply[] => rows.flatMap((row) => (row.kind === 'purchase' ? [row.supply] : []))

// The names the supplier, store and staff filters offer, from both kinds of row.
export const filterNames = (supplies: readonly Supply[], orders: readonly PurchaseOrder[]) => ({
  suppliers: namesOf([...supplies.map((supply) => supply.supplier), ...orders.map((order) => order.supplier)]),
  stores: namesOf([...supplies.map((supply) => supply.store), ...orders.map((order) => order.receivingStore)]),
  staff: namesOf([...supplies.map(staffOf), ...orders.map((order) => order.enteredBy)]),
})
