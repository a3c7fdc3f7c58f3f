import { escapeHtml } from '../escapeHtml.ts'
import type { ReceiptData } from './receiptData.ts'
import { changeOf, num, couponIsInformational, discountSplit, hasCustomer, itemAmount, itemName, savingsOf, unitPriceBeforeBulk } from './receiptFigures.ts'
import type { NormalizedReceiptSettings } from './receiptSettings.ts'
import { formatCurrency, formatDateTime, formatPoints, paymentLabel } from './receiptText.ts'

// The rows both receipt layouts print, as label and value texts, already escaped.
export interface Row {
  label: string
  value: string
  className?: string
}

export const row = (label: string, value: string, className?: string): Row => ({ label: escapeHtml(label), value: escapeHtml(value), className })

export type Money = (amount: number) => string

export function moneyOf(data: ReceiptData): Money {
  const code = data.currency?.code ?? 'NGN'
  const locale = data.currency?.locale ?? 'en-NG'
  return (amount) => formatCurrency(amount, code, locale)
}

export function loyaltyRows(data: ReceiptData): Row[] {
  const loyalty = data.totals.loyalty
  if (!loyalty?.hasLoyalty) return []
  const rows: Row[] = []
  if (loyalty.pointsEarned !== null && loyalty.pointsEarned !== undefined) rows.push(row('Points Earned:', `${formatPoints(loyalty.pointsEarned)} pts`))
  if (loyalty.pointsBalance !== null && loyalty.pointsBalance !== undefined) {
    const balance = formatPoints(loyalty.pointsBalance)
    const threshold = loyalty.pointsThreshold ? ` / ${formatPoints(loyalty.pointsThreshold)}` : ''
    rows.push(row(loyalty.balanceSource === 'client' ? 'Existing Points:' : 'Current Points:', `${balance}${threshold} pts`))
  }
  return rows
}

export function infoRows(data: ReceiptData, withAgent: boolean): Row[] {
  const rows = [row('Date/Time:', formatDateTime(data.timestamp)), row('Cashier:', data.cashierInfo?.name || 'N/A')]
  if (withAgent && data.salesAgentName) rows.push(row('Sales agent:', data.salesAgentName))
  if (data.deviceInfo?.name) rows.push(row('Device:', data.deviceInfo.name))
  return rows
}

export const customerName = (data: ReceiptData): string | null => (hasCustomer(data) ? (data.customer?.name ?? '') : null)

export interface ItemLines {
  name: string
  quantity: string
  unitPrice: string
  original: boolean
  amount: string
  bulkNote: string | null
  couponNotes: { discount: string; net: string; tax: string } | null
}

export function itemLines(data: ReceiptData, money: Money): ItemLines[] {
  const informational = couponIsInformational(data)
  return data.items.map((item) => {
    const savings = savingsOf(item)
    const taxText = item.taxKnown === false ? 'Not recorded' : money(num(item.tax))
    return {
      name: escapeHtml(itemName(item)),
      quantity: escapeHtml(item.quantity),
      unitPrice: escapeHtml(money(unitPriceBeforeBulk(item))),
      original: savings > 0,
      amount: escapeHtml(money(itemAmount(item))),
      bulkNote: savings > 0 ? escapeHtml(`-${money(savings)}`) : null,
      couponNotes: informational
        ? { discount: escapeHtml(`-${money(num(item.discount))}`), net: escapeHtml(money(num(item.net))), tax: escapeHtml(taxText) }
        : null,
    }
  })
}

export const bulkPriceText = (data: ReceiptData, index: number, money: Money): string => escapeHtml(money(num(data.items[index].price)))

export function totalRows(data: ReceiptData, settings: NormalizedReceiptSettings, money: Money, colon: boolean): { rows: Row[]; grand: Row } {
  const c = colon ? ':' : ''
  const { bulk, other } = discountSplit(data)
  const informational = couponIsInformational(data)
  const rows = [row(`Subtotal${c}`, money(data.totals.subtotal))]
  if (bulk > 0) rows.push(row(`Bulk discount${c}`, `-${money(bulk)}`))
  if (other > 0) rows.push(row(`Other discount${c}`, `-${money(other)}`))
  const coupon = data.totals.coupon
  if (coupon && !informational) rows.push(row(`Coupon (${coupon.code})${c}`, `-${money(coupon.value)}`))
  if (!settings.hideTaxOnReceipt) {
    const unknownTax = informational && data.items.some((item) => item.taxKnown === false)
    rows.push(row(`Tax${c}`, unknownTax ? 'Not recorded' : money(data.totals.tax)))
  }
  const grand = row(informational ? `Saved payable${c}` : `TOTAL${c}`, money(data.totals.grandTotal))
  return { rows, grand }
}

export function paymentRows(data: ReceiptData, settings: NormalizedReceiptSettings, money: Money, colon: boolean): { redeemed: Row | null; rows: Row[]; credit: Row | null } {
  const coupon = data.totals.coupon
  const redeemed = coupon && couponIsInformational(data) ? row(`Coupon redeemed (${coupon.code})`, money(coupon.value)) : null
  const rows: Row[] = []
  for (const payment of data.payments) {
    const reference = payment.reference ? ` (${payment.reference})` : ''
    rows.push(row(`${paymentLabel(payment.type)}${reference}`, money(payment.amount)))
    const change = changeOf(payment)
    if (change !== null) rows.push(row(colon ? 'Change:' : 'Change', money(change)))
  }
  const balance = data.totals.creditBalance
  const credit =
    settings.displayCreditBalanceOnReceipt && balance !== null && balance !== undefined
      ? row(colon ? 'Current Credit Balance:' : 'Current Credit Balance', money(balance), 'credit')
      : null
  return { redeemed, rows, credit }
}

export function loyaltyCouponBlock(data: ReceiptData, money: Money): string {
  const coupons = data.totals.loyalty?.notifiedCoupons ?? []
  if (data.isDuplicate || coupons.length === 0) return ''
  const lines = coupons.map((coupon) => `<div class="row"><span>${escapeHtml(coupon.code)}</span><span>${escapeHtml(money(coupon.value))}</span></div>`)
  return `<div class="loyalty-coupons"><div class="loyalty-title"> LOYALTY COUPON </div><div>You have ${coupons.length > 1 ? 'coupons' : 'coupon'} available</div>${lines.join('')}<div class="dashed"></div></div>`
}

export const rowHtml = ({ label, value, className }: Row): string =>
  `<div class="row${className ? ` ${className}` : ''}"><span>${label}</span><span>${value}</span></div>`
