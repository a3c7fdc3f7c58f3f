import { describe, expect, it } from 'vitest'
import { withDerivedPrice, NewProductValues } from './productValidation.ts'
import { pricedAt } from '../../shared/pricing/priceEdits.ts'
import { recommendedPrice } from '../../shared/stockLines/lineForm.ts'

// Every place a price follows a cost and a markup rounds as money does.
describe('a price derived from cost and markup', () => {
  const product = (cost: number, markup: number) => withDerivedPrice({ ...NewProductValues, cost: String(cost), markup: String(markup) }).price
  it.each([
    { cost: 10.05, markup: 10, price: '11.06' },
    { cost: 2.5, markup: 10.2, price: '2.76' },
    { cost: 100, markup: 30, price: '130.00' },
    { cost: 900, markup: 33.3, price: '1199.70' },
    { cost: 1.005, markup: 0, price: '1.01' },
  ])('cost $cost at $markup % is $price', ({ cost, markup, price }) => {
    expect([product(cost, markup), pricedAt(cost, markup), recommendedPrice(cost, markup)]).toEqual([price, price, price])
  })
})
