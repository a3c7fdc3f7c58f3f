import { isCombo, lineName, type CheckoutLine } from './checkoutLine.ts'

// The checks of the cart's "Checkout" button: the first failure stops it.

export interface StockRules {
  checkStock: boolean
  allowNegative: boolean
  limitNegativeToTotalStock: boolean
  seesCost: boolean
}

export const NoLinesText = 'Add at least one item before checkout.'
export const NoTotalText = 'The cart total is zero. Check the prices before checkout.'

const isProduct = (line: CheckoutLine): boolean => !isCombo(line) && Number(line.type ?? 0) !== 1

function availableStock(line: CheckoutLine, rules: StockRules): number {
  if (rules.allowNegative && !rules.limitNegativeToTotalStock) return Number.POSITIVE_INFINITY
  if (rules.allowNegative) return line.totalStock ?? 0
  return line.currentStock ?? 0
}

// `total` is the cart's final total: a sale of lines that come to nothing (or
// to no number at all) is a fault of the prices, not something to take money for.
export function checkoutStartRefusal(lines: readonly CheckoutLine[], total: number, rules: StockRules, money: (amount: number) => string): string | null {
  if (lines.length === 0) return NoLinesText
  if (!(total > 0) || !Number.isFinite(total)) return NoTotalText
  for (const line of lines) {
    if (!rules.checkStock || !isProduct(line)) continue
    const available = availableStock(line, rules)
    if (line.quantity > available) return `${lineName(line)} has insufficient stock. Available: ${String(available)}, requested: ${String(line.quantity)}.`
  }
  for (const line of lines) {
    const cost = line.costPrice ?? 0
    if (isCombo(line) || !(cost > 0)) continue
    const net = Math.max(0, (line.effectivePrice ?? line.price) - (line.discountAmount ?? 0) / (line.quantity || 1))
    if (net < cost) {
      return rules.seesCost
        ? `${lineName(line)} cannot be sold below cost price. Price: ${money(net)}, cost: ${money(cost)}.`
        : `${lineName(line)} cannot be sold below the allowed minimum price.`
    }
  }
  return null
}
