import { computeCartTotals, type CartTotals } from '../../../shared/money/index.ts'
import { calculateEffectivePrice, getPriceLevelsForProduct, type PriceLevel } from '../priceLevels.ts'
import { isComboLine, productKeyOf, type CartLine } from './cartLine.ts'

// The prices and totals the cart shows: quantity levels, line discounts, tax.

const NoLevels: readonly PriceLevel[] = []
const indexes = new WeakMap<readonly PriceLevel[], Map<string, PriceLevel[]>>()

// The levels grouped by product, built once per list so a cart of hundreds of
// lines does not scan every level for every line on each change.
function levelsByProduct(levels: readonly PriceLevel[]): Map<string, PriceLevel[]> {
  const held = indexes.get(levels)
  if (held) return held
  const index = new Map<string, PriceLevel[]>()
  for (const level of levels) {
    const key = String(level.itemId)
    const own = index.get(key)
    if (own) own.push(level)
    else index.set(key, [level])
  }
  indexes.set(levels, index)
  return index
}

const levelsOf = (line: CartLine, levels: readonly PriceLevel[]): readonly PriceLevel[] => levelsByProduct(levels).get(productKeyOf(line)) ?? NoLevels

// A combo or a manually priced line keeps its own price; the others take the
// quantity level that applies at their quantity (or their recalled price).
export function resolveLinePrice(line: CartLine, levels: readonly PriceLevel[]): CartLine {
  if (isComboLine(line) || line.priceAdjusted === true) {
    return { ...line, effectivePrice: line.sellingPrice || line.price, bulkPurchaseSavings: 0 }
  }
  const pricing = calculateEffectivePrice(line, line.quantity, line.skipPriceLevels === true ? NoLevels : levelsOf(line, levels))
  return { ...line, effectivePrice: pricing.effectivePrice, bulkPurchaseSavings: pricing.appliedLevel ? pricing.savings : 0 }
}

// Lines are never changed in place, so a line priced under the same levels
// keeps its priced copy; a change reprices only the lines it replaced.
const priced = new WeakMap<CartLine, { levels: readonly PriceLevel[]; line: CartLine }>()

export function resolveCartPrices(lines: readonly CartLine[], levels: readonly PriceLevel[]): CartLine[] {
  return lines.map((line) => {
    const held = priced.get(line)
    if (held?.levels === levels) return held.line
    const next = resolveLinePrice(line, levels)
    priced.set(line, { levels, line: next })
    return next
  })
}

export interface NextPriceTier {
  quantityNeeded: number
  price: number
  minimumQuantity: number
  savings: number
}

export function getNextPriceTier(line: CartLine, levels: readonly PriceLevel[]): NextPriceTier | null {
  if (isComboLine(line) || line.priceAdjusted === true) return null
  const own = levelsOf(line, levels)
  const next = getPriceLevelsForProduct(own, productKeyOf(line)).find((level) => level.minimumQuantity > line.quantity)
  if (!next) return null
  const now = calculateEffectivePrice(line, line.quantity, own).effectivePrice
  const then = calculateEffectivePrice(line, next.minimumQuantity, own).effectivePrice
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
