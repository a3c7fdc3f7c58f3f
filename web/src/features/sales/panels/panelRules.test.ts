import { describe, expect, it } from 'vitest'
import { product } from '../cart/cartFixture.ts'
import { fits } from './comboRules.ts'
import { generatedCustomerCode, validateCustomerForm, EmptyCustomerForm } from './customerFormRules.ts'
import { checkDiscount, checkPrice, convertDiscount, keypadQuantity, pressKey } from './keypadRules.ts'
import { offeredStores, preselectedStore } from '../../../shared/stores/storeList.ts'

const money = (amount: number) => `₦${amount.toFixed(2)}`

describe('keypads', () => {
  it.each([
    ['', '1', false, '1'],
    ['0', '5', false, '5'],
    ['12', '⌫', false, '1'],
    ['12', 'C', false, ''],
    ['1', '.', true, '1.'],
    ['1.5', '.', true, '1.5'],
    ['1', '.', false, '1'],
    ['', '.', true, '0.'],
  ])('%s then %s (point allowed: %s) reads %s', (text, key, point, next) => {
    expect(pressKey(text, key, point)).toBe(next)
  })

  it('the quantity is an integer unless fractions are allowed, 0 when empty', () => {
    expect(keypadQuantity('2.5', false)).toBe(2)
    expect(keypadQuantity('2.5', true)).toBe(2.5)
    expect(keypadQuantity('', true)).toBe(0)
  })

  it.each([
    ['', 50, true, 'Please enter a valid price'],
    ['0', 50, true, 'Please enter a valid price'],
    ['abc', 50, true, 'Please enter a valid price'],
    ['40', 50, true, 'Price cannot be lower than cost price (₦50.00)'],
    ['40', 50, false, 'Price cannot be lower than the allowed minimum.'],
  ])('price %s at cost %d (sees cost: %s) is refused', (text, cost, seesCost, message) => {
    expect(checkPrice(text, cost, seesCost, money)).toEqual({ ok: false, message })
  })

  it('a price at the cost or above is taken', () => {
    expect(checkPrice('50', 50, true, money)).toEqual({ ok: true, value: 50 })
  })

  it.each([
    [0, 'percent', 'Percentage must be between 0 and 100'],
    [100.5, 'percent', 'Percentage must be between 0 and 100'],
    [250.01, 'amount', 'Amount cannot exceed ₦250.00'],
  ] as const)('a discount of %d (%s) over 250 is refused', (value, mode, message) => {
    expect(checkDiscount(value, mode, 250, money)).toEqual({ ok: false, message })
  })

  it.each([
    [10, 'percent', 25],
    [100, 'percent', 250],
    [33.333, 'amount', 33.33],
    [250, 'amount', 250],
  ] as const)('a discount of %d (%s) over 250 passes %d', (value, mode, amount) => {
    expect(checkDiscount(value, mode, 250, money)).toEqual({ ok: true, value: { discountAmount: amount } })
  })

  it('switching mode converts the entered value', () => {
    expect(convertDiscount(10, 'percent', 250)).toBe(25)
    expect(convertDiscount(25, 'amount', 300)).toBe(8.33)
    expect(convertDiscount(25, 'amount', 0)).toBe(0)
  })
})

describe('store picker', () => {
  const stores = [
    { id: 1, description: 'Main', outletId: 7 },
    { id: 2, description: 'Annex', outletName: ' Ikeja Branch ' },
    { id: 3, description: 'Closed', outletId: 7, allowSales: false },
    { id: 4, description: 'Elsewhere', outletId: 9 },
  ]

  it.each([
    ['by outlet id', { id: 7, names: [] }, [1]],
    ['by outlet name, trimmed and case-insensitive', { id: 5, names: ['ikeja branch'] }, [2]],
    ['by the business information’s outlet name', { id: null, names: [null, 'IKEJA BRANCH'] }, [2]],
    ['no match offers every sellable store', { id: 42, names: ['Nowhere'] }, [1, 2, 4]],
  ])('%s', (_case, outlet, ids) => {
    expect(offeredStores(stores, outlet).stores.map((store) => store.id)).toEqual(ids)
  })

  it('preselects the current store when offered, else the only one', () => {
    expect(preselectedStore(stores, { id: 2 })?.id).toBe(2)
    expect(preselectedStore([stores[3]], { id: 2 })?.id).toBe(4)
    expect(preselectedStore(stores, { id: 99 })).toBeNull()
  })
})

describe('create-customer form', () => {
  const valid = { ...EmptyCustomerForm, firstName: 'Ada', address: '1 Marina', phone: '0801' }
  it.each([
    [{}, { firstName: 'First name is required', address: 'Address is required', phone: 'Phone number is required' }],
    [{ firstName: 'a'.repeat(101) }, { firstName: 'First name must not exceed 100 characters' }],
    [{ address: 'a'.repeat(256) }, { address: 'Address must not exceed 255 characters' }],
    [{ phone: '1'.repeat(51) }, { phone: 'Phone number must not exceed 50 characters' }],
    [{ code: 'c'.repeat(51) }, { code: 'Customer code must not exceed 50 characters' }],
    [{ lastName: 'l'.repeat(101) }, { lastName: 'Last name must not exceed 100 characters' }],
    [{ email: 'not-an-address' }, { email: 'Invalid email address format' }],
    [{ email: `${'e'.repeat(250)}@x.com` }, { email: 'Email address must not exceed 255 characters' }],
    [{ creditLimit: '-1', daysLimit: '-3' }, { creditLimit: 'Credit limit must be zero or positive', daysLimit: 'Days limit must be zero or positive' }],
    [{ creditLimit: '-', daysLimit: '1e3' }, { creditLimit: 'Credit limit must be zero or positive', daysLimit: 'Days limit must be zero or positive' }],
    [{ creditLimit: '0x10', daysLimit: '12abc' }, { creditLimit: 'Credit limit must be zero or positive', daysLimit: 'Days limit must be zero or positive' }],
    [{ creditLimit: ' 250.50 ', daysLimit: '30' }, {}],
  ])('%o', (change, errors) => {
    const base = Object.keys(change).length === 0 ? EmptyCustomerForm : valid
    expect(validateCustomerForm({ ...base, ...change })).toEqual(errors)
  })

  it('an empty code becomes the first 15 digits of the ISO time', () => {
    expect(generatedCustomerCode(new Date('2026-12-16T03:04:05.678Z'))).toBe('202612160304056')
  })
})

describe('combo builder', () => {
  it('quantity × units stays within what each product may still add', () => {
    const parts = [
      { product: product({ id: 'a' }), quantity: 2, remaining: 4 },
      { product: product({ id: 'b' }), quantity: 1, remaining: 3 },
    ]
    expect(fits(parts, 2)).toBe(true)
    expect(fits(parts, 3)).toBe(false)
  })
})
