import { describe, expect, it } from 'vitest'
import type { CartLine } from '../cart/index.ts'
import { product } from '../cart/cartFixture.ts'
import { afterSold } from './soldStock.ts'

const rice = product({ id: '0-11', itemId: 11, description: 'Rice', currentStock: 10, totalStock: 30 })
const oil = product({ id: '0-12', itemId: 12, description: 'Oil', currentStock: 4, totalStock: 4 })
const salt = product({ id: '0-13', itemId: 13, description: 'Salt', currentStock: 7, totalStock: 9 })
const line = (fields: Partial<CartLine> & { id: string; quantity: number }): CartLine => ({ price: 1, ...fields }) as CartLine

describe('the catalogue after a sale is closed', () => {
  it.each([
    { case: 'a line leaves its product', lines: [line({ id: '0-11', quantity: 3 })], stock: { Rice: [7, 27], Oil: [4, 4], Salt: [7, 9] } },
    {
      // Two combos of 2 oil and 1 rice each: 4 oil and 2 rice are gone.
      case: 'a combo leaves each component, times the combo quantity',
      lines: [line({ id: 'combo-1', type: 'Combo', isCombo: true, quantity: 2, comboItems: [{ productId: '12', quantity: 2, name: 'Oil', price: 1 }, { productId: '11', quantity: 1, name: 'Rice', price: 1 }] }), line({ id: '0-11', quantity: 1 })],
      stock: { Rice: [7, 27], Oil: [0, 0], Salt: [7, 9] },
    },
    { case: 'never below 0', lines: [line({ id: '0-12', quantity: 6 })], stock: { Rice: [10, 30], Oil: [0, 0], Salt: [7, 9] } },
    { case: 'a line of an edited invoice by its product', lines: [line({ id: '0-13:invoice-line:5', productKey: '0-13', quantity: 2 })], stock: { Rice: [10, 30], Oil: [4, 4], Salt: [5, 7] } },
  ])('$case', ({ lines, stock }) => {
    const after = afterSold([rice, oil, salt], lines) ?? []
    expect(Object.fromEntries(after.map((left) => [left.description, [left.currentStock, left.totalStock]]))).toEqual(stock)
  })
})
