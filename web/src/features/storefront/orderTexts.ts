import { nairaText } from '../../shared/format/formatters.ts'
import type { DeliveryOrder, OrderItem } from './orderDeskService.ts'

const Months = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'] as const
const pad = (value: number): string => String(value).padStart(2, '0')

// "05 Mar 2026, 14:07" on the local clock, "—" for a missing or unreadable time.
export function dateTimeText(value: string): string {
  const date = value === '' ? null : new Date(value)
  if (date === null || Number.isNaN(date.getTime())) return '—'
  return `${pad(date.getDate())} ${Months[date.getMonth()]} ${String(date.getFullYear())}, ${pad(date.getHours())}:${pad(date.getMinutes())}`
}

export const money = nairaText

// A sales or delivery order's own status, else whether it posted.
export const orderStatusText = (order: { orderStatus: string; journalId: number }): string => order.orderStatus || (order.journalId > 0 ? 'Complete' : 'Pending')

const PaymentNames: Readonly<Record<string, string>> = { Bank: 'Bank Transfer', Web: 'Card / Online (Paystack)', Cash: 'Cash' }
export const paymentText = (method: string): string => (method === '' ? '—' : (PaymentNames[method] ?? method))

const joined = (separator: string, ...parts: string[]): string => parts.filter((part) => part !== '').join(separator)

// Where the order goes, as the list row shows it.
export function deliveryDetailText(order: DeliveryOrder): string {
  if (order.deliveryType === 'Pickup') return `Code: ${order.pickupCode}`
  if (order.deliveryType === 'Doorstep') return order.address || '—'
  if (order.deliveryType === 'Park') return joined(', ', order.area, order.region) || '—'
  return '—'
}

// The print list's details: the pickup code, else the address, else the park.
export const printDetailText = (order: DeliveryOrder): string => order.pickupCode || order.address || joined(', ', order.area, order.region) || '—'

export const regionAreaText = (order: DeliveryOrder): string => joined(' / ', order.region, order.area)

export const receiptOf = (order: DeliveryOrder): string => order.receiptNo || order.docRef

export const itemName = (item: OrderItem): string => item.name || `Product #${item.productId}`

export const itemTotal = (item: OrderItem): number => item.price * item.quantity

// "No results for "…"" while searching, else the list's own empty text.
export const emptyText = (search: string, nothing: string): string => (search.trim() === '' ? nothing : `No results for "${search.trim()}"`)
