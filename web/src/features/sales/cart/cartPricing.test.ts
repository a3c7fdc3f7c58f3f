import { describe, expect, it } from 'vitest'
import type { PriceLevel } from '../priceLevels.ts'
import { lineFromProduct, type CartLine } from './cartLine.ts'
import { withManualPrice } from './cartDiscounts.ts'
import { cartTotals, getNextPriceTier, resolveCartPrices } from './cartPricing.ts'
import { applyTotalDiscount, comboLine, removeAllDiscounts } from './cartState.ts'
import { product } from './cartFixture.ts'
import { dropRecalledPrices, repriceLines } from './repricing.ts'

const line = (id: string, price: number, quantity = 1, extra: Partial<CartLine> = {}): CartLine => ({ ...lineFromProduct(product({ id, price }), quantity), ...extra })
const level = (itemId: string, minimumQuantity: number, price: number): PriceLevel => ({ id: minimumQuantity, itemId, description: '', minimumQuantity, price })
const shares = (lines: CartLine[]) => lines.map((each) => each.discountAmount)

describe('whole-cart discount', () => {
  it('10 over lines of 30 and 70 gives 3 and 7', () => {
    expect(shares(applyTotalDiscount([line('a', 30), line('b', 70)], 10, []))).toEqual([3, 7])
  })

  it('10 over three equal lines adds up to 10', () => {
    const given = shares(applyTotalDiscount([line('a', 50), line('b', 50), line('c', 50)], 10, []))
    expect(given.reduce((sum = 0, share = 0) => sum + share, 0)).toBeCloseTo(10, 9)
    expect(given).toEqual([3.34, 3.33, 3.33])
  })

  it('weighs ordinary lines at their level price, combos and manual prices at their own price', () => {
    const levels = [level('a', 2, 40)]
    const combo = comboLine({ description: 'Pack', comboQuantity: 1, comboPrice: 80, items: [] }, 1)
    const manual = withManualPrice(line('b', 100), 80)
    // a: 2 × 40 = 80 by its level, the combo 80, the manual line 80.
    expect(shares(applyTotalDiscount([line('a', 50, 2), combo, manual], 30, levels))).toEqual([10, 10, 10])
    // The checkout weighs at the effective price, else the price: a at 50 × 2 unpriced by levels.
    expect(shares(applyTotalDiscount([line('a', 50, 2), line('b', 100)], 20, [], 'checkout'))).toEqual([10, 10])
  })

  it('an empty gross gives every line 0, and removing all discounts zeroes them', () => {
    expect(shares(applyTotalDiscount([line('a', 0), line('b', 0)], 10, []))).toEqual([0, 0])
    expect(shares(removeAllDiscounts([line('a', 10, 1, { discountAmount: 4 })]))).toEqual([0])
  })
})

describe('manual price', () => {
  it('keeps the first replaced price when adjusted twice', () => {
    const once = withManualPrice(line('a', 100), 90)
    expect(once).toMatchObject({ price: 90, sellingPrice: 90, effectivePrice: 90, priceAdjusted: true, originalPrice: 100 })
    expect(withManualPrice(once, 85)).toMatchObject({ price: 85, originalPrice: 100 })
  })
})

describe('line prices and totals', () => {
  const levels = [level('a', 5, 80), level('a', 10, 70)]

  it('a quantity level applies at its minimum, with its savings; a manual price skips levels', () => {
    const [priced, manual] = resolveCartPrices([line('a', 100, 5), withManualPrice(line('a', 100, 10), 95)], levels)
    expect(priced).toMatchObject({ effectivePrice: 80, bulkPurchaseSavings: 100 })
    expect(manual).toMatchObject({ effectivePrice: 95, bulkPurchaseSavings: 0 })
  })

  it('the next tier tells how many more and what it saves', () => {
    expect(getNextPriceTier(line('a', 100, 3), levels)).toEqual({ quantityNeeded: 2, price: 80, minimumQuantity: 5, savings: 100 })
    expect(getNextPriceTier(line('a', 100, 10), levels)).toBeNull()
  })

  it('a recalled line keeps its recalled price until it is dropped', () => {
    const recalled = line('a', 100, 5, { recalledPrice: 90 })
    expect(resolveCartPrices([recalled], levels)[0].effectivePrice).toBe(90)
    expect(resolveCartPrices(dropRecalledPrices([recalled]), levels)[0].effectivePrice).toBe(80)
  })

  it('line discounts lower the lines before tax: 7.5 % exclusive', () => {
    const lines = [line('a', 1000, 1, { taxable: true, discountAmount: 100 }), line('b', 500)]
    const totals = cartTotals(resolveCartPrices(lines, []), { rate: 7.5, mode: 2 }, null)
    expect(totals.subtotal).toBe(1400)
    expect(totals.totalTax).toBeCloseTo(67.5, 9)
    expect(totals.finalTotal).toBeCloseTo(1467.5, 9)
    expect(cartTotals(resolveCartPrices(lines, []), { rate: 7.5, mode: 2 }, { isTaxExempt: true }).finalTotal).toBe(1400)
  })
})

describe('repricing when the catalogue reloads', () => {
  const catalogue = [product({ id: 'a', price: 120 }), product({ id: 'b', price: 60 })]

  it('under another profile every line but wholesale ones takes the new price and loses its recalled price', () => {
    const lines = [
      line('a', 100, 1, { recalledPrice: 90, recalledProfileId: 3 }),
      line('b', 50, 1, { wholesaleId: 4, recalledPrice: 45 }),
      line('gone', 30, 1, { recalledPrice: 25 }),
    ]
    const [a, b, gone] = repriceLines(lines, { products: catalogue, profileId: 4, profileChanged: true })
    expect(a).toMatchObject({ price: 120, sellingPrice: 120, effectivePrice: 120, recalledPrice: null })
    expect(b).toMatchObject({ price: 50, recalledPrice: 45 })
    expect(gone).toMatchObject({ price: 30, recalledPrice: null })
  })

  it('under the same profile only its recalled lines move, keeping the recalled price in effect', () => {
    const lines = [
      line('a', 100, 1, { recalledPrice: 90, recalledProfileId: 3 }),
      line('b', 50, 1, { recalledPrice: 45, recalledProfileId: 2 }),
      withManualPrice(line('a', 100, 1, { recalledProfileId: 3 }), 95),
    ]
    const [a, b, manual] = repriceLines(lines, { products: catalogue, profileId: 3, profileChanged: false })
    expect(a).toMatchObject({ price: 120, sellingPrice: 120, effectivePrice: 90, recalledPrice: 90 })
    expect(b).toBe(lines[1])
    expect(manual).toBe(lines[2])
  })
})
