import { describe, expect, it } from 'vitest'
import { consumableBody, consumableRefusal, linkedElsewhere, withProduct, type ConsumableDraft, type ConsumableLine } from './consumableForm.ts'
import type { ConsumableProduct } from './expenseService.ts'

const bleach: ConsumableProduct = { stockId: 801, productId: 41, name: 'Bleach 5L', available: 12, cost: 3500, categoryId: 5 }
const line = (changes: Partial<ConsumableLine> = {}): ConsumableLine => ({ stockId: 801, productId: 41, name: 'Bleach 5L', available: 12, cost: 3500, quantity: '2', categoryId: '5', ...changes })
const draft = (changes: Partial<ConsumableDraft> = {}): ConsumableDraft => ({ date: '2025-01-10', outletId: '1', storeId: '1', transactorId: '', remarks: '', lines: [line()], ...changes })

describe('consumable use', () => {
  it.each<[string, Partial<ConsumableDraft>, string | null]>([
    ['a complete use', {}, null],
    ['no store', { storeId: '', lines: [] }, 'Select a store.'],
    ['no products', { lines: [] }, 'Add at least one product with a quantity.'],
    ['only a quantity of 0', { lines: [line({ quantity: '0' })] }, 'Add at least one product with a quantity.'],
    ['no date', { date: '' }, 'Date is required.'],
    ['a quantity of 2.5', { lines: [line({ quantity: '2.5' })] }, 'Quantities must be whole numbers.'],
    ['more than the store holds', { lines: [line({ quantity: '13' })] }, 'One or more products do not have enough stock at this store.'],
    ['exactly what the store holds', { lines: [line({ quantity: '12' })] }, null],
    ['a product without a category', { lines: [line({ categoryId: '' })] }, 'Every product needs an expense category.'],
    ['a line at 0 beside one with a quantity', { lines: [line(), line({ productId: 43, quantity: '0', categoryId: '' })] }, null],
  ])('%s', (_, changes, refusal) => {
    expect(consumableRefusal(draft(changes))).toBe(refusal)
  })

  it('adds a product once, at quantity 1, and never one without stock', () => {
    const once = withProduct([], bleach, '')
    expect(once).toEqual([line({ quantity: '1' })])
    expect(withProduct(once, bleach, '')).toHaveLength(1)
    expect(withProduct([], { ...bleach, available: 0 }, '')).toEqual([])
    expect(withProduct([], bleach, '1').at(0)?.categoryId).toBe('1')
  })

  it('marks a product linked to another category than the one chosen', () => {
    expect(linkedElsewhere(bleach, '1')).toBe(true)
    expect(linkedElsewhere(bleach, '5')).toBe(false)
    expect(linkedElsewhere(bleach, '')).toBe(false)
    expect(linkedElsewhere({ ...bleach, categoryId: null }, '1')).toBe(false)
  })

  it('sends the used lines with their category, the remarks defaulted', () => {
    expect(consumableBody(draft({ lines: [line(), line({ productId: 43, quantity: '' })] }), 'Harbour')).toEqual({
      date: '2025-01-10T00:00:00',
      remarks: 'Consumable expense',
      outletId: 1,
      outletName: 'Harbour',
      transactorId: null,
      storeId: 1,
      items: [{ stockId: 801, productId: 41, quantity: 2, cost: 3500, expenseAccountId: 5 }],
    })
  })
})
