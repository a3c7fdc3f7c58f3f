import { computeCartTotals, type CartTotals } from '../../../shared/money/index.ts'
import { calculateEffectivePrice, getPriceLevelsForProduct, type PriceLevel } from '../priceLevels.ts'
import { isComboLine, productKeyOf, type CartLine } from './cartLine.ts'

// The prices and totals the cart shows: quantity levels, line discounts, tax.

// A combo or a manually priced line keeps its own price; the others take the
// quantity level that applies at their quantity (or their recalled price).
export function resolveLinePrice(line: CartLine, levels: readonly PriceLevel[]): CartLine {
  if (isComboLine(line) || line.priceAdjusted === true) {
    return { ...line, effectivePrice: line.sellingPrice || line.price, bulkPurchaseSavings: 0 }
  }
  const pricing = calculateEffectivePrice(line, line.quantity, line.skipPriceLevels === true ? [] : levels)
  return { ...line, effectivePrice: pricing.effectivePrice, bulkPurchaseSavings: pricing.appliedLevel ? pricing.savings : 0 }
}

export function resolveCartPrices(lines: readonly CartLine[], levels: readonly PriceLevel[]): CartLine[] {
  return lines.map((line) => resolveLinePrice(line, levels))
}

export interface NextPriceTier {
  quantityNeeded: number
  price: number
  minimumQuantity: number
  savings: number
}

export function getNextPriceTier(line: CartLine, levels: readonly PriceLevel[]): NextPriceTier | null {
  if (isComboLine(line) || line.priceAdjusted === true) return null
  const next = getPriceLevelsForProduct(levels, productKeyOf(line)).find((level) => level.minimumQuantity > line.quantity)
  if (!next) return null
  const now = calculateEffectivePrice(line, line.quantity, levels).effectivePrice
  const then = calculateEffectivePrice(line, next.minimumQuantity, levels).effectivePrice
  return {
    quantityNeeded: next.minimumQuantity - line.quantity,
    price: next.price,
    minimumQuantity: next.minimumQuantity,
    savings: Math.max(0, (now - then) * next.minimumQuantity),
  }
}

export const unitPriceOf = (line: CartLine): number => line.effectivePrice ?? (line.sellingPrice || line.price)
export const grossOf = (line: CartLine): number => unitPriceOf(line) * line.quantity
// The line's total after its own discount, not below 0.
export const netOf = (line: CartLine): number => Math.max(0, grossOf(line) - (line.discountAmount ?? 0))

// Line discounts lower each line's unit price (not below 0) before the totals.
export function discountedForTotals(line: CartLine): { effectivePrice: number; price: number; quantity: number; taxable?: boolean } {
  const perUnit = line.quantity > 0 ? (line.discountAmount ?? 0) / line.quantity : 0
  return { effectivePrice: Math.max(0, unitPriceOf(line) - perUnit), price: line.price, quantity: line.quantity, taxable: line.taxable }
}

export interface TaxSettings {
  rate: number
  mode: number
}

export function cartTotals(pricedLines: readonly CartLine[], tax: TaxSettings, customer: { isTaxExempt?: boolean } | null): CartTotals {
  return computeCartTotals(pricedLines.map(discountedForTotals), tax.rate, tax.mode, 0, customer)
}

export const cartItemCount = (lines: readonly CartLine[]): number => lines.reduce((sum, line) => sum + line.quantity, 0)
export const bulkSavingsOf = (lines: readonly CartLine[]): number => lines.reduce((sum, line) => sum + (line.bulkPurchaseSavings ?? 0), 0)
export const lineDiscountsOf = (lines: readonly CartLine[]): number => lines.reduce((sum, line) => sum + (line.discountAmount ?? 0), 0)
