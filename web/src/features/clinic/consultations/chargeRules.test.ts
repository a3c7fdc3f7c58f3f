import { describe, expect, it } from 'vitest'
import { chargePriceOf, chargeQuantityOf } from './chargeRules.ts'

const service = { typeId: 1, allowFractions: true }
const fractional = { typeId: 0, allowFractions: true }
const wholeProduct = { typeId: 0, allowFractions: false }

describe('a pending charge quantity', () => {
  it.each([
    { item: service, text: '1.5', quantity: null },
    { item: service, text: '2', quantity: 2 },
    { item: fractional, text: '0.25', quantity: 0.25 },
    { item: fractional, text: '0.0001', quantity: 0.0001 },
    { item: fractional, text: '0.00005', quantity: null },
    { item: wholeProduct, text: '0.25', quantity: null },
    { item: fractional, text: '0', quantity: null },
    { item: fractional, text: '-1', quantity: null },
    { item: fractional, text: '1000000', quantity: 1_000_000 },
    { item: fractional, text: '1000000.5', quantity: null },
    { item: fractional, text: 'Infinity', quantity: null },
    { item: fractional, text: '', quantity: null },
  ])('"$text" for type $item.typeId (fractions $item.allowFractions) is $quantity', ({ item, text, quantity }) => {
    expect(chargeQuantityOf(text, item)).toBe(quantity)
  })
})

describe('a quoted price', () => {
  it.each([
    { text: '0', price: 0 },
    { text: '12.5', price: 12.5 },
    { text: '-0.01', price: null },
    { text: 'NaN', price: null },
    { text: '', price: null },
  ])('"$text" is $price', ({ text, price }) => {
    expect(chargePriceOf(text)).toBe(price)
  })
})
