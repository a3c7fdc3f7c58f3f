import { describe, expect, it } from 'vitest'
import { productFromRow } from '../salesProduct.ts'
import { addProduct } from './cartState.ts'
import type { CartRules } from './quantityLimits.ts'
import { readAs } from '../../../test/isolation.ts'

const rules: CartRules = { checkStock: false, allowNegative: false, limitNegativeToTotalStock: false, showStock: true }
const row = (SellingPrice: unknown) => ({ Id: 'p1', ItemId: 1, Type: 0, Description: 'Golden Rice', Quantity: 5, SellingPrice })

describe('selling prices the service sends', () => {
  it.each<{ name: string; price: unknown }>([
    { name: 'not a number', price: 'NaN' },
    { name: 'beyond any number', price: '1e309' },
    { name: 'text', price: 'twelve' },
    { name: 'negative', price: '-137' },
    { name: 'a 22-digit amount', price: '1e21' },
    { name: 'above one trillion', price: 1_000_000_000_001 },
  ])('a price that is $name cannot be added', ({ price }) => {
    const step = addProduct([], productFromRow(row(price), null), 1, rules)
    expect(step.ok).toBe(false)
    expect(step.message).toMatch(readAs("Golden Rice cannot be added: its price is not valid. Check the product's price."))
  })

  it.each<{ name: string; price: unknown; sold: number }>([
    { name: 'an amount', price: '1250.50', sold: 1250.5 },
    { name: 'zero', price: 0, sold: 0 },
    { name: 'none', price: null, sold: 0 },
    { name: 'one trillion', price: 1e12, sold: 1e12 },
  ])('a price that is $name is added', ({ price, sold }) => {
    const step = addProduct([], productFromRow(row(price), null), 1, rules)
    expect(step.ok && step.lines.map((line) => line.price)).toEqual([sold])
  })
})
