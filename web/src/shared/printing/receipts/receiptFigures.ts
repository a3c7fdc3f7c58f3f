import type { ReceiptData, ReceiptItem, ReceiptPayment } from './receiptData.ts'

export const num = (value: unknown): number => {
  const number = Number(value)
  return Number.isFinite(number) ? number : 0
}

export const itemName = (item: ReceiptItem): string => item.name ?? item.description ?? ''
export const savingsOf = (item: ReceiptItem): number => Math.max(0, num(item.bulkPurchaseSavings))
export const itemAmount = (item: ReceiptItem): number => num(item.quantity) * num(item.price) + savingsOf(item)
export const unitPriceBeforeBulk = (item: ReceiptItem): number =>
  num(item.price) + (num(item.quantity) !== 0 ? savingsOf(item) / num(item.quantity) : 0)

// The bulk discount and the rest of the sale's discount, each at least 0.
export function discountSplit(data: ReceiptData): { bulk: number; other: number } {
  const discount = Math.max(0, num(data.totals.discount))
  const given = data.totals.bulkDiscount
  const savings =
    given !== null && given !== undefined && Number.isFinite(given) ? given : data.items.reduce((sum, item) => sum + savingsOf(item), 0)
  const bulk = Math.min(Math.max(0, savings), discount)
  return { bulk, other: Math.max(0, num(data.totals.discount) - bulk) }
}

export const couponIsInformational = (data: ReceiptData): boolean => data.totals.couponIsInformational === true && !!data.totals.coupon

export const changeOf = (payment: ReceiptPayment): number | null =>
  payment.type === 'cash' && payment.cash !== null && payment.cash !== undefined && num(payment.cash) > 0 ? num(payment.cash) - num(payment.amount) : null

export const shownReceiptNumber = (data: ReceiptData): string => (data.isOffline ? (data.offlineReceiptNo ?? data.receiptNo) : data.receiptNo)

// The number a thermal receipt is titled by: the number it shows, else its offline number.
export const titleReceiptNumber = (data: ReceiptData): string => {
  const shown = shownReceiptNumber(data)
  return shown.trim() !== '' ? shown : (data.offlineReceiptNo ?? '')
}

export const hasCustomer = (data: ReceiptData): boolean => !!data.customer && String(data.customer.id) !== '0'

export const StaffBarcodePattern = /^\d{9,25}$/
