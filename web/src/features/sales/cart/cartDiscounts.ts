import { allocateDiscount } from '../../../shared/money/index.ts'
import { isComboLine, type CartLine } from './cartLine.ts'

// Line and whole-cart discounts and the manual price.

// The cart panel weighs ordinary lines at their effective price, combos and
// manually priced lines at their own price; the checkout weighs every line at
// its effective price, else its selling price, else its price.
export type DiscountWeighing = 'cart' | 'checkout'

function weightOf(line: CartLine, weighing: DiscountWeighing): number {
  if (weighing === 'checkout') return (line.effectivePrice ?? (line.sellingPrice || line.price)) * line.quantity
  if (isComboLine(line) || line.priceAdjusted === true) return line.price * line.quantity
  return (line.effectivePrice ?? line.price) * line.quantity
}

// Spreads a whole-cart discount over priced lines in proportion to their amounts, exactly.
export function spreadTotalDiscount(pricedLines: readonly CartLine[], amount: number, weighing: DiscountWeighing = 'cart'): CartLine[] {
  const shares = allocateDiscount(amount, pricedLines.map((line) => weightOf(line, weighing)))
  return pricedLines.map((line, index) => ({ ...line, discountAmount: shares[index] }))
}

export const removeAllDiscounts = (lines: readonly CartLine[]): CartLine[] => lines.map((line) => ({ ...line, discountAmount: 0 }))

export function withManualPrice(line: CartLine, price: number): CartLine {
  const original = line.priceAdjusted === true && line.originalPrice !== undefined ? line.originalPrice : line.sellingPrice || line.price
  return { ...line, price, sellingPrice: price, effectivePrice: price, priceAdjusted: true, originalPrice: original }
}

// A quantity change made with the price reset returns a manual price to the one it replaced.
export function withPriceReset(line: CartLine): CartLine {
  if (line.priceAdjusted !== true) return { ...line, skipPriceLevels: false }
  const price = line.originalPrice ?? line.price
  return { ...line, price, sellingPrice: price, effectivePrice: price, priceAdjusted: false, skipPriceLevels: false, originalPrice: undefined }
}
