import { computeLineTax, roundCouponValue, roundMoney, TaxMode } from '../../../shared/money/index.ts'
import { lineName, type CheckoutLine } from './checkoutLine.ts'
import type { TaxSettings } from './checkoutTotals.ts'

// How an applied coupon spreads over the lines, for the checkout to show
// before the sale is saved; the service's own split is the one kept.

export const PreviewNoteText = 'Preview — final amounts are confirmed when the sale is saved. Line amounts are rounded for display.'
export const NeedsValidationText = 'The coupon allocation needs final validation when the sale is saved.'

export interface CouponPreviewLine {
  name: string
  couponShare: number
  discount: number
  tax: number
  payable: number
}

export interface CouponPreview {
  lines: CouponPreviewLine[]
  exact: boolean
}

const round2 = (value: number): number => roundMoney(value, 2)
const round4 = (value: number): number => Math.round(value * 10_000) / 10_000

interface Working {
  gross: number
  // The line's own discount in percent: the floor of any later change.
  ownPercent: number
  percent: number
  net: number
  tax: number
  payable: number
  firstPayable: number
}

export function couponPreview(lines: readonly CheckoutLine[], couponValue: unknown, tax: TaxSettings): CouponPreview {
  const exclusive = tax.mode === TaxMode.EXCLUSIVE
  const payableOf = (net: number, lineTax: number): number => net + (exclusive ? lineTax : 0)
  const working: Working[] = lines.map((line) => {
    const gross = (line.effectivePrice ?? line.price) * line.quantity
    const discount = Math.min(gross, line.discountAmount ?? 0)
    const percent = gross > 0 ? round4((discount / gross) * 100) : 0
    const net = gross * (1 - percent / 100)
    const lineTax = computeLineTax(line.quantity > 0 ? net / line.quantity : 0, line.quantity, line.taxable === true, tax.rate, tax.mode).tax
    const payable = payableOf(net, lineTax)
    return { gross, ownPercent: percent, percent, net, tax: lineTax, payable, firstPayable: payable }
  })
  // A line at a new percent: net, and tax in proportion to the net.
  const moveTo = (entry: Working, percent: number): void => {
    const net = entry.gross * (1 - percent / 100)
    entry.tax = entry.net > 0 ? round4((entry.tax * net) / entry.net) : 0
    entry.percent = percent
    entry.net = net
    entry.payable = payableOf(net, entry.tax)
  }
  const total = working.reduce((sum, entry) => sum + entry.payable, 0)
  const rounded = roundCouponValue(couponValue)
  const coupon = Math.min(round2(total), rounded)
  const share = coupon === round2(total) ? 1 : total > 0 ? coupon / total : 0
  for (const entry of working) moveTo(entry, round4(entry.percent + (100 - entry.percent) * share))
  const target = round2(total) - coupon
  const sum = (): number => working.reduce((all, entry) => all + entry.payable, 0)
  for (let index = working.length - 1; index >= 0 && round2(sum()) !== round2(target); index -= 1) {
    const entry = working[index]
    if (!(entry.net > 0 && entry.gross > 0)) continue
    const step = ((sum() - target) * 100) / (entry.gross * (exclusive ? 1 + entry.tax / entry.net : 1))
    moveTo(entry, Math.min(100, Math.max(entry.ownPercent, round4(entry.percent + step))))
  }
  return {
    lines: working.map((entry, index) => ({
      name: lineName(lines[index]),
      couponShare: round2(entry.firstPayable - entry.payable),
      discount: round2(entry.gross - entry.net),
      tax: round2(entry.tax),
      payable: round2(entry.payable),
    })),
    exact: round2(rounded) <= round2(total) && round2(sum()) === round2(target),
  }
}
