import { isDeliveryStatus, type DeliveryStatus } from './deliveryStatus.ts'
import type { DeliveryOrder } from './orderDeskService.ts'
import { utcDate } from './periods.ts'

export type TypeTab = 'All' | 'Pickup' | 'Doorstep' | 'Park'
export type StatusFilter = 'All Status' | DeliveryStatus

export interface DeliveryFilters {
  search: string
  type: TypeTab
  status: StatusFilter
}

export const PageSizes = [10, 20, 50] as const

const contains = (value: string, needle: string): boolean => value.toLowerCase().includes(needle)

export function matchesSearch(order: DeliveryOrder, search: string): boolean {
  const needle = search.trim().toLowerCase()
  if (needle === '') return true
  return (
    String(order.journalId).includes(needle) ||
    [order.receiptNo, order.customerName, order.customerPhone, order.pickupCode].some((value) => contains(value, needle))
  )
}

// An order of an unknown status is filtered as the Pending it shows.
const statusOf = (order: DeliveryOrder): DeliveryStatus => (isDeliveryStatus(order.status) ? order.status : 'Pending')

export const filteredOrders = (orders: readonly DeliveryOrder[], filters: DeliveryFilters): DeliveryOrder[] =>
  orders.filter(
    (order) =>
      matchesSearch(order, filters.search) &&
      (filters.type === 'All' || order.deliveryType === filters.type) &&
      (filters.status === 'All Status' || statusOf(order) === filters.status),
  )

export const typeCount = (orders: readonly DeliveryOrder[], type: TypeTab): number => orders.filter((order) => order.deliveryType === type).length

export interface PageOf<Row> {
  rows: Row[]
  page: number
  pages: number
  // "1–10 of 24", or "No results".
  range: string
}

export function pageOf<Row>(rows: readonly Row[], page: number, size: number): PageOf<Row> {
  const pages = Math.max(1, Math.ceil(rows.length / size))
  const current = Math.min(Math.max(1, page), pages)
  const first = (current - 1) * size
  const shown = rows.slice(first, first + size)
  return {
    rows: shown,
    page: current,
    pages,
    range: rows.length === 0 ? 'No results' : `${String(first + 1)}–${String(first + shown.length)} of ${String(rows.length)}`,
  }
}

export interface DeliveryStats {
  total: number
  today: number
  active: number
  revenue: number
  average: number
}

// Over every loaded order; today is the UTC calendar date.
export function deliveryStats(orders: readonly DeliveryOrder[], total: number, now = Date.now()): DeliveryStats {
  const today = utcDate(now)
  const revenue = orders.reduce((sum, order) => sum + order.orderAmount, 0)
  return {
    total,
    today: orders.filter((order) => order.createdAt.startsWith(today)).length,
    active: orders.filter((order) => order.status === 'Pending' || order.status === 'Processing').length,
    revenue,
    average: orders.length === 0 ? 0 : revenue / orders.length,
  }
}
