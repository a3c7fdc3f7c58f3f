import { TaxMode } from './lineTax.ts'

export interface TotalsLine {
  effectivePrice?: number | null
  price: number
  quantity: number
  taxable?: boolean
}

export interface CartTotals {
  subtotal: number
  totalTax: number
  totalBeforeTax: number
  finalTotal: number
  taxableSubtotal: number
  nonTaxableSubtotal: number
  discount: number
}

// Totals of a cart with a whole-cart discount D spread over the taxable and
// untaxed parts in proportion.
export function computeCartTotals(
  lines: readonly TotalsLine[],
  rate: number,
  mode: number,
  discount = 0,
  customer: { isTaxExempt?: boolean } | null = null,
): CartTotals {
  const taxing = mode !== TaxMode.NO_TAX && rate > 0 && customer?.isTaxExempt !== true
  let taxableSum = 0
  let untaxedSum = 0
  for (const line of lines) {
    const amount = (line.effectivePrice ?? line.price) * line.quantity
    if (taxing && line.taxable === true) taxableSum += amount
    else untaxedSum += amount
  }
  const subtotal = taxableSum + untaxedSum
  const base = Math.max(0, subtotal - discount)
  const share = subtotal === 0 ? 0 : taxableSum / subtotal
  const taxableBase = base * share
  let totalTax = 0
  if (taxing && mode === TaxMode.INCLUSIVE) totalTax = (taxableBase * rate) / (100 + rate)
  else if (taxing && mode === TaxMode.EXCLUSIVE) totalTax = (taxableBase * rate) / 100
  return {
    subtotal,
    totalTax,
    totalBeforeTax: mode === TaxMode.INCLUSIVE ? base - totalTax : base,
    finalTotal: mode === TaxMode.EXCLUSIVE ? base + totalTax : base,
    taxableSubtotal: taxableBase,
    nonTaxableSubtotal: base - taxableBase,
    discount,
  }
}
