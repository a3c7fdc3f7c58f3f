import { describe, expect, it } from 'vitest'
import { adjustByOf, adjustmentProblem, finalCountOf } from './stockAdjustment.ts'
import { storeQuantities } from './storeQuantities.ts'

describe('stock adjustment arithmetic', () => {
  it('derives the final count from the adjustment and back, to four decimals', () => {
    expect(adjustByOf(10, '7.25')).toBe('-2.75')
    expect(finalCountOf(10, '-2.75')).toBe('7.25')
    expect(finalCountOf(0.1, '0.2')).toBe('0.3')
    expect(finalCountOf(1, '0.33333')).toBe('1.3333')
    expect(finalCountOf(4, '')).toBe('')
    expect(adjustByOf(4, 'x')).toBe('')
  })

  it.each([
    [{ storeId: null, adjustBy: '0', typeId: null, cost: '-1' }, 'Please select a store.'],
    [{ storeId: 1, adjustBy: '0', typeId: null, cost: '-1' }, 'Adjust By must be a non-zero number.'],
    [{ storeId: 1, adjustBy: 'abc', typeId: 2, cost: '1' }, 'Adjust By must be a non-zero number.'],
    [{ storeId: 1, adjustBy: '-3', typeId: null, cost: '-1' }, 'Please select an adjustment type.'],
    [{ storeId: 1, adjustBy: '-3', typeId: 0, cost: '-1' }, 'Cost must be a valid non-negative number.'],
    [{ storeId: 1, adjustBy: '-3', typeId: 0, cost: '' }, 'Cost must be a valid non-negative number.'],
    [{ storeId: 1, adjustBy: '-3', typeId: 0, cost: '0' }, null],
  ])('checks %o in order', (form, problem) => {
    expect(adjustmentProblem(form)).toBe(problem)
  })
})

describe('store quantities of a product', () => {
  it('sorts the stores by name and colours them by outlet in order of first appearance, none for no outlet', () => {
    const list = {
      items: [{ productId: 5, description: '', total: 3, cost: 0, storeQuantities: { '7': 3 } }],
      stores: [
        { storeId: 7, name: 'zeta', outletId: 40 },
        { storeId: 8, name: 'Alpha', outletId: 30 },
        { storeId: 9, name: 'beta', outletId: 40 },
        { storeId: 10, name: 'Depot', outletId: 0 },
      ],
    }
    expect(storeQuantities(list, 5)).toEqual([
      { storeId: 8, name: 'Alpha', quantity: 0, colour: 1 },
      { storeId: 9, name: 'beta', quantity: 0, colour: 0 },
      { storeId: 10, name: 'Depot', quantity: 0, colour: null },
      { storeId: 7, name: 'zeta', quantity: 3, colour: 0 },
    ])
  })
})
