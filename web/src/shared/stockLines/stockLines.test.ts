import { describe, expect, it } from 'vitest'
import { lineAmount, purchaseTotals, toCents } from './lineAmounts.ts'
import { quantityProblem } from './quantityRule.ts'

describe('the quantity rule', () => {
  const whole = { allowFractions: false }
  const fractional = { allowFractions: true }
  it.each([
    ['', whole, 'Enter a quantity greater than 0.'],
    ['  ', fractional, 'Enter a quantity greater than 0.'],
    ['abc', fractional, 'Enter a quantity greater than 0.'],
    ['-1', fractional, 'Enter a quantity greater than 0.'],
    ['0', fractional, 'Enter a quantity greater than 0.'],
    ['1.255', fractional, 'Use no more than 2 decimal places for quantity.'],
    ['1e2', fractional, 'Use no more than 2 decimal places for quantity.'],
    ['2.5', whole, 'This product requires a whole quantity.'],
    ['.5', fractional, null],
    [' 12 ', whole, null],
    ['3.25', fractional, null],
    ['2.', fractional, null],
  ])('%j (%o) → %s', (typed, rule, expected) => {
    expect(quantityProblem(typed, rule)).toBe(expected)
  })

  it('lets a destination be given nothing, but not less', () => {
    expect(quantityProblem('0', { allowFractions: false, allowZero: true })).toBeNull()
    expect(quantityProblem('-2', { allowFractions: false, allowZero: true })).toBe('Enter a quantity greater than 0.')
  })
})

describe('line amounts', () => {
  it.each([
    ['half a cent rounds up as written', 1.005, 1.01],
    ['a float just under the cent', 0.1 + 0.2, 0.3],
    ['whole figures stay', 1000, 1000],
  ])('%s', (_case, value, cents) => {
    expect(toCents(value)).toBe(cents)
  })

  it.each([
    ['the typed total wins', { quantity: 3, unitCost: 3.3333, lineTotal: 10 }, 10],
    ['no total: quantity × cost in cents', { quantity: 3, unitCost: 3.3333 }, 10],
    ['a total that is not a number is passed over', { quantity: 2, unitCost: 1.005, lineTotal: Number.NaN }, 2.01],
    ['a null total is none', { quantity: 4, unitCost: 2.5, lineTotal: null }, 10],
  ])('%s', (_case, line, amount) => {
    expect(lineAmount(line)).toBe(amount)
  })

  it('sums gross, the lines’ discounts and the net', () => {
    expect(purchaseTotals([{ quantity: 2, unitCost: 250, percentDiscount: 10 }, { quantity: 1, unitCost: 500 }])).toEqual({ gross: 1000, discount: 50, net: 950 })
    expect(purchaseTotals([])).toEqual({ gross: 0, discount: 0, net: 0 })
  })
})
