import { describe, expect, it } from 'vitest'
import {
  allocateDiscount,
  cashTender,
  computeCartTotals,
  computeLineTax,
  decimalPlacesOf,
  lineAmountInMinorUnits,
  linesTotalInMinorUnits,
  outstandingBalance,
  roundCouponValue,
  toMinorUnits,
} from './index.ts'

const NoTax = 0
const Inclusive = 1
const Exclusive = 2

describe('minor units', () => {
  it.each([
    [2, 2],
    [0, 0],
    [6, 6],
    [9, 2],
    [-1, 2],
    [1.5, 2],
    ['3', 2],
    [undefined, 2],
  ])('decimalPlaces %s counts as %i', (given, places) => {
    expect(decimalPlacesOf(given)).toBe(places)
  })

  it.each([
    [1.005, 2, 101],
    [0.1 + 0.2, 2, 30],
    [1575, 2, 157500],
    [12.5, 0, 13],
    [-1.005, 2, -101],
    [Number.NaN, 2, 0],
  ])('%d with %i places is %i minor units', (amount, places, minor) => {
    expect(toMinorUnits(amount, places)).toBe(minor)
  })
})

describe('line amounts in minor units', () => {
  it.each([
    [0.25, 40.1, 2, 1003n],
    [3, 0.1, 2, 30n],
    [0.0001, 150, 2, 2n],
    [1.5, 0.01, 2, 2n],
    [2, 35.5, 2, 7100n],
    [0.3333, 3, 0, 1n],
    [1_000_000, 9_999_999.99, 2, 999_999_999_000_000n],
  ])('%d × %d with %i places is %i', (quantity, price, places, minor) => {
    expect(lineAmountInMinorUnits(quantity, price, places)).toBe(minor)
  })

  it('adds 0.1 sixty times to exactly 6.00', () => {
    expect(linesTotalInMinorUnits(Array.from({ length: 60 }, () => ({ quantity: 1, price: 0.1 })))).toBe(600n)
  })
})

describe('line tax', () => {
  it.each([
    ['not taxable', 1000, 1, false, 7.5, Exclusive, { tax: 0, subtotal: 1000, total: 1000 }],
    ['no-tax mode', 1000, 1, true, 7.5, NoTax, { tax: 0, subtotal: 1000, total: 1000 }],
    ['rate 0', 1000, 1, true, 0, Exclusive, { tax: 0, subtotal: 1000, total: 1000 }],
    ['exclusive', 500, 2, true, 7.5, Exclusive, { tax: 75, subtotal: 1000, total: 1075 }],
    ['inclusive', 1000, 1, true, 7.5, Inclusive, { tax: (1000 * 7.5) / 107.5, subtotal: 1000 - (1000 * 7.5) / 107.5, total: 1000 }],
  ])('%s', (_name, price, quantity, taxable, rate, mode, expected) => {
    const result = computeLineTax(price, quantity, taxable, rate, mode)
    expect(result.tax).toBeCloseTo(expected.tax, 9)
    expect(result.subtotal).toBeCloseTo(expected.subtotal, 9)
    expect(result.total).toBeCloseTo(expected.total, 9)
  })
})

describe('cart totals', () => {
  const lines = [
    { price: 1000, quantity: 1, taxable: true },
    { price: 500, quantity: 1, taxable: false },
  ]

  it('7.5 % exclusive on 1,000 taxable and 500 untaxed: subtotal 1,500, tax 75, total 1,575', () => {
    const totals = computeCartTotals(lines, 7.5, Exclusive, 0, null)
    expect(totals).toMatchObject({ subtotal: 1500, totalTax: 75, finalTotal: 1575, taxableSubtotal: 1000, nonTaxableSubtotal: 500 })
  })

  it('the same inclusive: tax 1,000 × 7.5 / 107.5 within a total of 1,500', () => {
    const totals = computeCartTotals(lines, 7.5, Inclusive, 0, null)
    expect(totals.totalTax).toBeCloseTo((1000 * 7.5) / 107.5, 9)
    expect(totals.finalTotal).toBe(1500)
    expect(totals.totalBeforeTax).toBeCloseTo(1500 - (1000 * 7.5) / 107.5, 9)
  })

  it.each([Exclusive, Inclusive])('a tax-exempt customer pays no tax (mode %i)', (mode) => {
    const totals = computeCartTotals(lines, 7.5, mode, 0, { isTaxExempt: true })
    expect(totals.totalTax).toBe(0)
    expect(totals.finalTotal).toBe(1500)
  })

  it('a whole-cart discount is shared by the taxable and untaxed parts', () => {
    const totals = computeCartTotals(lines, 10, Exclusive, 300, null)
    expect(totals.taxableSubtotal).toBe(800)
    expect(totals.nonTaxableSubtotal).toBe(400)
    expect(totals.totalTax).toBe(80)
    expect(totals.finalTotal).toBe(1280)
  })

  it('the effective price is used before the list price, and an empty cart totals 0', () => {
    expect(computeCartTotals([{ price: 100, effectivePrice: 80, quantity: 2 }], 0, NoTax).finalTotal).toBe(160)
    expect(computeCartTotals([], 7.5, Exclusive, 50).finalTotal).toBe(0)
  })
})

describe('coupon value', () => {
  it.each([
    [100.005, 100.01],
    ['100.005', 100.01],
    [1.005, 1.01],
    [100.0049, 100],
    [2.675, 2.68],
    [50, 50],
    [0, 0],
    [-5, 0],
    [Number.POSITIVE_INFINITY, 0],
    ['abc', 0],
    [null, 0],
  ])('%s counts as %d', (value, rounded) => {
    expect(roundCouponValue(value)).toBe(rounded)
  })
})

describe('outstanding balance and cash', () => {
  it('cash 5,000 against 3,250 outstanding keeps 3,250, gives 1,750 change and leaves nothing outstanding', () => {
    const tender = cashTender(5000, 3250)
    expect(tender).toEqual({ amount: 3250, change: 1750 })
    expect(outstandingBalance(3250, 0, [tender])).toBe(0)
  })

  it.each([
    ['nothing paid', 1575, 0, [], 1575],
    ['a coupon', 1575, 100.01, [], 1474.99],
    ['payments in parts', 100, 0, [{ amount: 33.33 }, { amount: 33.33 }], 33.34],
    ['overpaid', 100, 0, [{ amount: 150 }], 0],
    ['float noise', 0.3, 0, [{ amount: 0.1 }, { amount: 0.2 }], 0],
  ])('%s', (_name, total, coupon, payments, left) => {
    expect(outstandingBalance(total, coupon, payments)).toBe(left)
  })

  it('counts in the currency’s own minor unit', () => {
    expect(outstandingBalance(1000, 0, [{ amount: 999.6 }], 0)).toBe(0)
    expect(cashTender(12.345, 10, 3)).toEqual({ amount: 10, change: 2.345 })
  })
})

describe('whole-cart discount allocation', () => {
  it.each([
    ['10 over three equal lines', 10, [100, 100, 100], [3.34, 3.33, 3.33]],
    ['in proportion', 30, [100, 200], [10, 20]],
    ['the left-over unit to the largest remainder', 1, [1, 1, 1, 1, 1, 1, 3], [0.11, 0.11, 0.11, 0.11, 0.11, 0.11, 0.34]],
    ['on equal remainders to the earlier line', 0.02, [1, 1, 1], [0.01, 0.01, 0]],
    ['capped at the lines’ total', 500, [100, 50], [100, 50]],
    ['a line of 0 takes nothing', 5, [0, 10], [0, 5]],
    ['no lines', 5, [], []],
    ['nothing to spread', 0, [10, 20], [0, 0]],
  ])('%s', (_name, discount, amounts, shares) => {
    const result = allocateDiscount(discount, amounts)
    expect(result).toEqual(shares)
  })

  it('always sums exactly to the discount', () => {
    const amounts = [19.99, 5.01, 0.37, 1234.56, 7]
    for (const discount of [0.01, 0.07, 9.99, 100, 333.33]) {
      const total = allocateDiscount(discount, amounts).reduce((sum, share) => sum + toMinorUnits(share), 0)
      expect(total).toBe(toMinorUnits(discount))
    }
  })
})
