import { describe, expect, it } from 'vitest'
import { byDestination, checkLine, linesProblem } from './transferLine.ts'
import { quantityProblem } from './quantityRule.ts'
import { transferProductsOf, type TransferProduct } from './transferProducts.ts'

// Milk: whole units, 5 at the Main Store (1), 17 in all; Rice takes fractions
// and has no figure for store 9.
const [milk, rice] = transferProductsOf([
  { id: 101, description: 'Milk 1L', allowFractions: 0, cost: 900, totalStocks: 17, '1': 5, '2': 4 },
  { id: 102, description: 'Rice 5kg', allowFractions: 'true', cost: 6000, totalStocks: 9.5, '1': 3.5, '2': 0 },
]) as [TransferProduct, TransferProduct]

const to = (...texts: string[]) => texts.map((text, index) => ({ storeId: index + 2, storeName: `Store ${String(index + 2)}`, text }))

describe('the quantity rule', () => {
  it.each([
    ['', false, true, 'Enter a quantity greater than 0.'],
    ['abc', false, true, 'Enter a quantity greater than 0.'],
    ['-1', false, true, 'Enter a quantity greater than 0.'],
    ['0', false, true, 'Enter a quantity greater than 0.'],
    ['0', true, true, null],
    ['1.234', false, true, 'Use no more than 2 decimal places for quantity.'],
    ['1e2', false, true, 'Use no more than 2 decimal places for quantity.'],
    ['.5', false, true, null],
    [' 2.25 ', false, true, null],
    ['2.5', false, false, 'This product requires a whole quantity.'],
    ['3', false, false, null],
  ])('%j (zero allowed %s, fractions %s) → %s', (text, allowZero, allowFractions, expected) => {
    expect(quantityProblem(text, { allowZero, allowFractions })).toBe(expected)
  })
})

describe('a transfer line against what the source holds', () => {
  it.each([
    ['3 + 3 from a store holding 5', milk, 1, ['3', '3'], 'Transfer total (6) exceeds available stock (5).'],
    ['3 + 2 from a store holding 5', milk, 1, ['3', '2'], null],
    ['the total when the source has no figure', milk, 9, ['10', '8'], 'Transfer total (18) exceeds available stock (17).'],
    ['cents are summed before comparing', rice, 1, ['1.75', '1.75'], null],
    ['a cent over', rice, 1, ['1.75', '1.76'], 'Transfer total (3.51) exceeds available stock (3.5).'],
    ['every destination at zero', milk, 1, ['0', ''], 'Add at least one destination quantity greater than 0.'],
    ['a fraction of a whole product', milk, 1, ['1.5', '0'], 'Correct the destination quantities.'],
    ['three decimals', rice, 1, ['1.005', '0'], 'Correct the destination quantities.'],
  ])('%s', (_case, product, source, texts, problem) => {
    const checked = checkLine(product, source, to(...texts))
    expect(checked.ok ? null : checked.problem).toBe(problem)
  })

  it('names the destination that is wrong', () => {
    const checked = checkLine(milk, 1, to('1.5', '1'))
    expect(checked.ok ? {} : checked.fields).toEqual({ 2: 'This product requires a whole quantity.' })
  })

  it('drops destinations left at zero and keeps the cost', () => {
    const checked = checkLine(milk, 1, to('0', '2', ''))
    expect(checked.ok && checked.line).toEqual({ productId: 101, product: milk, unitCost: 900, transfers: [{ storeId: 3, storeName: 'Store 3', quantity: 2 }] })
  })

  it('checks saved lines again when the source changed, and groups them by destination', () => {
    const lines = [milk, rice].map((product) => {
      const checked = checkLine(product, 1, to('0', '1'))
      if (!checked.ok) throw new Error(checked.problem)
      return checked.line
    })
    expect(linesProblem(lines, 1)).toBeNull()
    expect(linesProblem(lines, 2)).toBe('Rice 5kg: Transfer total (1) exceeds available stock (0).')
    expect(byDestination(lines).map((group) => [group.storeId, group.items.map((item) => [item.productId, item.quantity])])).toEqual([[3, [[101, 1], [102, 1]]]])
  })
})

describe('the products a transfer picks from', () => {
  it('gives no products for rows without store columns, and reads fractions only from true, 1, "1" and "true"', () => {
    expect(transferProductsOf([{ id: 1, description: 'A' }])).toEqual([])
    const read = transferProductsOf([0, 1, '1', 'true', true, 'yes', false].map((allowFractions, index) => ({ id: index, description: String(index), allowFractions, '4': 1 })))
    expect(read.map((product) => product.allowFractions)).toEqual([false, true, true, true, true, false, false])
  })
})
