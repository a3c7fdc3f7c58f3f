import { computeCartTotals, computeLineTax, outstandingBalance, roundCouponValue, toMinorUnits, fromMinorUnits } from '../../../shared/money/index.ts'
import { isCombo, type CheckoutLine, type SaleCustomer } from './checkoutLine.ts'

// The figures of the checkout: the cart's totals with line discounts taken
// into the lines, the coupon and what is still owed.

export interface TaxSettings {
  rate: number
  mode: number
  places: number
}

export interface CheckoutTotals {
  subtotal: number
  lineDiscounts: number
  bulkSavings: number
  tax: number
  finalTotal: number
  coupon: number
  // What the customer pays: the final total less the coupon.
  total: number
  paid: number
  outstanding: number
}

const unitAfterDiscount = (line: CheckoutLine): number =>
  Math.max(0, (line.effectivePrice ?? line.price) - (line.discountAmount ?? 0) / (line.quantity || 1))

export function checkoutTotals(
  lines: readonly CheckoutLine[],
  customer: SaleCustomer | null,
  tax: TaxSettings,
  coupon: unknown,
  payments: readonly { amount: number }[],
): CheckoutTotals {
  const totals = computeCartTotals(
    lines.map((line) => ({ price: line.price, effectivePrice: unitAfterDiscount(line), quantity: line.quantity, taxable: line.taxable === true })),
    tax.rate,
    tax.mode,
    0,
    customer,
  )
  const couponValue = roundCouponValue(coupon)
  const paid = fromMinorUnits(
    payments.reduce((sum, payment) => sum + toMinorUnits(payment.amount, tax.places), 0),
    tax.places,
  )
  return {
    subtotal: totals.subtotal,
    lineDiscounts: lines.reduce((sum, line) => sum + (line.discountAmount ?? 0), 0),
    bulkSavings: lines.reduce((sum, line) => sum + (line.bulkPurchaseSavings ?? 0), 0),
    tax: totals.totalTax,
    finalTotal: totals.finalTotal,
    coupon: couponValue,
    total: fromMinorUnits(toMinorUnits(totals.finalTotal - couponValue, tax.places), tax.places),
    paid,
    outstanding: outstandingBalance(totals.finalTotal, couponValue, payments, tax.places),
  }
}

const round4 = (value: number): number => Math.round(value * 10_000) / 10_000

// A line as the sale request carries it.
export function saleLine(line: CheckoutLine, tax: TaxSettings, customer: SaleCustomer | null) {
  const combo = isCombo(line)
  const price = combo || line.priceAdjusted === true ? (line.sellingPrice ?? line.price) : (line.effectivePrice ?? line.sellingPrice ?? line.price)
  const discount = line.discountAmount ?? 0
  const gross = price * line.quantity
  const netUnit = Math.max(0, price - discount / (line.quantity || 1))
  const taxable = line.taxable === true && customer?.isTaxExempt !== true
  return {
    id: combo ? 0 : line.id,
    itemId: combo ? 0 : (line.itemId ?? line.id),
    type: combo ? 'Combo' : line.type,
    isCombo: combo,
    quantity: line.quantity,
    price,
    priceAdjusted: line.priceAdjusted === true,
    percentDiscount: gross > 0 ? round4((discount / gross) * 100) : 0,
    tax: computeLineTax(netUnit, line.quantity, taxable, tax.rate, tax.mode).tax,
    name: line.name ?? line.description ?? '',
    description: line.description ?? line.name ?? '',
    wholesaleId: line.wholesaleId ?? 0,
    wholesaleQuantity: line.wholesaleQuantity ?? 0,
    comboItems: line.comboItems ?? [],
  }
}
