import { describe, expect, it } from 'vitest'
import { checkoutStartRefusal, type StockRules } from './checkoutStart.ts'

const rules: StockRules = { checkStock: false, allowNegative: false, limitNegativeToTotalStock: false, seesCost: false }
const money = (amount: number) => `₦${amount.toFixed(2)}`
const rice = { id: 'p1', name: 'Rice', quantity: 2, price: 0, sellingPrice: 0, effectivePrice: 0 }

describe('checkout start', () => {
  it.each<{ name: string; lines: (typeof rice)[]; total: number; refusal: string | null }>([
    { name: 'an empty cart', lines: [], total: 0, refusal: 'Add at least one item before checkout.' },
    { name: 'lines that come to zero', lines: [rice], total: 0, refusal: 'The cart total is zero. Check the prices before checkout.' },
    { name: 'lines that come to no number', lines: [rice], total: Number.NaN, refusal: 'The cart total is zero. Check the prices before checkout.' },
    { name: 'lines that come to less than zero', lines: [rice], total: -274, refusal: 'The cart total is zero. Check the prices before checkout.' },
    { name: 'lines with a total', lines: [{ ...rice, price: 50, sellingPrice: 50, effectivePrice: 50 }], total: 100, refusal: null },
  ])('$name: $refusal', ({ lines, total, refusal }) => {
    expect(checkoutStartRefusal(lines, total, rules, money)).toBe(refusal)
  })
})
