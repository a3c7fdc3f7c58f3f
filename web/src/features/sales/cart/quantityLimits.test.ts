import { describe, expect, it } from 'vitest'
import type { CartLine } from './cartLine.ts'
import { addProduct, comboLine, setQuantity } from './cartState.ts'
import { product } from './cartFixture.ts'
import { quantitiesInCart, type CartRules } from './quantityLimits.ts'
import { readAs } from '../../../test/isolation.ts'

const shop: CartRules = { checkStock: true, allowNegative: false, limitNegativeToTotalStock: false, showStock: true }
const hidden: CartRules = { ...shop, showStock: false }
const noCheck: CartRules = { ...shop, checkStock: false }
const negativeToTotal: CartRules = { ...shop, allowNegative: true, limitNegativeToTotalStock: true }
const negative: CartRules = { ...shop, allowNegative: true }

const rice = product({ id: 'p1', name: 'Rice', currentStock: 3, totalStock: 5 })
const beans = product({ id: 'p2', name: 'Beans', currentStock: 10 })
const haircut = product({ id: 's1', name: 'Haircut', type: 1, currentStock: 0 })

// A combo holding `each` rice and one beans per unit, `units` units of it.
const riceCombo = (each: number, units: number): CartLine =>
  comboLine({ description: 'Pack', comboQuantity: units, comboPrice: 500, items: [{ product: rice, quantity: each }, { product: beans, quantity: 1 }] }, 1)

const held = (item: typeof rice, quantity: number): CartLine[] => addLines([], item, quantity, noCheck)

function addLines(lines: CartLine[], item: typeof rice, n: number, rules: CartRules): CartLine[] {
  const step = addProduct(lines, item, n, rules)
  if (!step.ok) throw new Error(step.message)
  return step.lines
}

const refusal = (step: ReturnType<typeof addProduct>): string | null => (step.ok ? null : step.message)

describe('adding a product', () => {
  it.each([
    ['2 of 3 bound in a combo, adding 2', [riceCombo(2, 1)], rice, 2, shop, 'Cannot add more Rice. 2 already used in combo(s). Only 1 available.'],
    ['the store holds 3, all in the cart', held(rice, 3), rice, 1, shop, 'Cannot add more Rice. Only 3 available in current store.'],
    ['a service at 999', held(haircut, 999), haircut, 1, shop, 'Cannot add more Haircut. Maximum quantity (999) reached.'],
    ['no stock check at 999', held(rice, 999), rice, 1, noCheck, 'Cannot add more Rice. Maximum quantity (999) reached.'],
    ['stock figures hidden', held(rice, 3), rice, 1, hidden, 'Cannot add more Rice. There is not enough stock to complete this quantity.'],
    ['negative up to the total stock', held(rice, 5), rice, 1, negativeToTotal, 'Cannot add more Rice. Total stock across all stores: 5.'],
    ['negative up to the total, some in combos', [...held(rice, 3), riceCombo(1, 2)], rice, 1, negativeToTotal, 'Cannot add more Rice. 2 already used in combo(s). Total stock: 5.'],
    ['negative without the total limit at 999', held(rice, 999), rice, 1, negative, 'Cannot add more Rice. Maximum quantity (999) reached.'],
  ])('%s is refused', (_case, lines, item, n, rules, text) => {
    expect(refusal(addProduct(lines, item, n, rules))).toBe(text)
  })

  it.each([
    ['within the store stock', held(rice, 2), rice, 1, shop, 3],
    ['negative stock allowed without the total limit, up to 999', held(rice, 998), rice, 1, negative, 999],
    ['one left beside a combo', [riceCombo(2, 1)], rice, 1, shop, 1],
  ])('%s is added', (_case, lines, item, n, rules, quantity) => {
    const step = addProduct(lines, item, n, rules)
    expect(step.ok && step.lines.find((line) => line.id === item.id)?.quantity).toBe(quantity)
  })

  it('raising a recalled line drops its recalled price, and says so', () => {
    const recalled = held(rice, 1).map((line) => ({ ...line, recalledPrice: 80 }))
    const step = addProduct(recalled, rice, 1, shop)
    expect(step.ok).toBe(true)
    expect(step.message).toMatch(readAs('Rice quantity increased to 2'))
    expect(step.ok && step.lines[0].recalledPrice).toBeNull()
    expect(addProduct([], rice, 1, shop).message).toMatch(readAs('Rice added to cart'))
  })
})

describe('setting a quantity', () => {
  const combo = riceCombo(2, 1)
  const rich = product({ id: 'p1', name: 'Rice', currentStock: 5 })
  const richCombo = comboLine({ description: 'Pack', comboQuantity: 1, comboPrice: 500, items: [{ product: rich, quantity: 2 }] }, 1)

  it.each([
    ['a combo short of a component', [...held(rich, 2), richCombo], richCombo.id, 2, shop,
      'Cannot increase combo quantity. Component "Rice" requires 4 but only 3 available (5 in stock, 2 used elsewhere).'],
    ['the same with stock figures hidden', [...held(rich, 2), richCombo], richCombo.id, 2, hidden, 'Cannot increase combo quantity. There is not enough stock for "Rice".'],
    ['stock figures hidden', held(rice, 1), 'p1', 4, hidden, 'Cannot update Rice. There is not enough stock to complete this quantity.'],
    ['a service above 999', held(haircut, 1), 's1', 1000, shop, 'Cannot update Haircut. Maximum quantity (999) reached.'],
    ['some bound in combos', [...held(rice, 1), combo], 'p1', 3, shop, 'Cannot set quantity to 3. 2 already used in combo(s). Only 1 available.'],
    ['above the stock', held(rice, 1), 'p1', 4, shop, 'Cannot update Rice. Only 3 available in stock.'],
  ])('%s is refused', (_case, lines, lineId, quantity, rules, text) => {
    const step = setQuantity(lines, lineId, quantity, rules)
    expect(step.ok ? null : step.message).toBe(text)
  })

  it('0 or less removes the line; within the limit it is set', () => {
    const lines = held(rice, 1)
    expect(setQuantity(lines, 'p1', 0, shop)).toEqual({ ok: true, lines: [] })
    expect(setQuantity(lines, 'p1', -2, shop)).toEqual({ ok: true, lines: [] })
    const step = setQuantity(lines, 'p1', 3, shop)
    expect(step.ok && step.lines[0].quantity).toBe(3)
  })

  it('the price reset returns a manual price to the one it replaced', () => {
    const adjusted = held(rice, 1).map((line) => ({ ...line, price: 70, sellingPrice: 70, priceAdjusted: true, originalPrice: 100, skipPriceLevels: true }))
    const step = setQuantity(adjusted, 'p1', 2, shop, true)
    expect(step.ok && step.lines[0]).toMatchObject({ quantity: 2, price: 100, sellingPrice: 100, priceAdjusted: false, skipPriceLevels: false })
  })
})

describe('quantities in the cart, read at once', () => {
  it('holds each product line by its product, not the combos that hold it', () => {
    const lines = [...held(rice, 2), riceCombo(2, 1), ...held(beans, 4), ...held(haircut, 1)]
    expect(Object.fromEntries(quantitiesInCart(lines))).toEqual({ p1: 2, p2: 4, s1: 1 })
  })
})
