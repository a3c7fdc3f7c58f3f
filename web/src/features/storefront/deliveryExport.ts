import { csvText, downloadBlob } from '../../platform/export/csv.ts'
import type { DeliveryFigure, DeliveryOrder } from './orderDeskService.ts'
import type { Period } from './orderDeskService.ts'

const Header = ['Journal ID', 'Receipt No', 'Outlet', 'Delivery Type', 'Status', 'Customer', 'Phone', 'Pickup Code', 'Address', 'Delivery Fee', 'Discount', 'Order Amount', 'Date']
// Outlet, customer and address are always quoted; any other cell when it must be.
const QuotedColumns = new Set([2, 5, 8])

const figureOf = (order: DeliveryOrder, name: DeliveryFigure): number | null => (order.unsent.includes(name) ? null : order[name])

const rowOf = (order: DeliveryOrder): unknown[] => [
  figureOf(order, 'journalId'),
  order.receiptNo,
  order.outlet,
  order.deliveryType,
  order.status,
  order.customerName,
  order.customerPhone,
  order.pickupCode,
  order.address || order.region,
  figureOf(order, 'deliveryFee'),
  figureOf(order, 'discountAmount'),
  figureOf(order, 'orderAmount'),
  order.createdAt.slice(0, 10),
]

export const deliveryCsv = (orders: readonly DeliveryOrder[]): string =>
  csvText([Header, ...orders.map(rowOf)], { quoting: (column) => QuotedColumns.has(column), lineBreak: '\n' })

export const deliveryCsvName = ({ from, to }: Period): string => `delivery-orders-${from}-to-${to}.csv`

export function exportDeliveryOrders(orders: readonly DeliveryOrder[], period: Period): void {
  downloadBlob(deliveryCsvName(period), deliveryCsv(orders), 'text/csv')
}
