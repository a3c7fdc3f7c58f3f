import { describe, expect, it } from 'vitest'
import { openingOf, withSavedPrices } from './advancedPricing.ts'
import { recommendedPrice, startForm, startMarkup, withQuantity, withTotal, withUnitCost } from './lineForm.ts'
import { checkDestinations, lineProblem, type LineProduct, type PurchaseLine } from './purchaseLine.ts'
import { readPurchaseProducts } from './purchaseProducts.ts'

const product: LineProduct = { id: 101, code: 'MLK1', description: 'Milk 1L', unit: 'pc', allowFractions: false, costPrice: 900, markup: 0, price: 1200, reorderLevel: 5, totalStock: 10, stockQuantities: [{ storeId: 1, quantity: 5 }] }

describe('the line editor figures', () => {
  it('derives the total from quantity and cost, and the unit cost from a typed total', () => {
    const form = withQuantity(startForm(product, null), '3')
    expect(form.totalCost).toBe('2700.00')
    expect(withUnitCost(form, '2.5').totalCost).toBe('7.50')
    expect(withTotal(form, '10').unitCost).toBe('3.3333')
    expect(withTotal(withQuantity(form, '0'), '10').unitCost).toBe('900')
  })

  it.each([
    ['its own markup', { markup: 20, price: 1200, costPrice: 900 }, 20],
    ['else from price and cost, one decimal', { markup: 0, price: 1200, costPrice: 900 }, 33.3],
    ['else 0', { markup: 0, price: 1200, costPrice: 0 }, 0],
  ])('the markup starts at %s', (_case, figures, markup) => {
    expect(startMarkup(figures)).toBe(markup)
  })

  it('recommends cost × (1 + markup) only for a cost above 0', () => {
    expect(recommendedPrice(900, 33.3)).toBe('1199.70')
    expect(recommendedPrice(0, 20)).toBe('—')
  })
})

describe('destinations', () => {
  it('may take the line and the receiving store’s stock, no more', () => {
    expect(checkDestinations({ 2: '3', 3: '0' }, 3, 5, false)).toEqual({ problems: {}, totalProblem: null })
    expect(checkDestinations({ 2: '6', 3: '3' }, 3, 5, false).totalProblem).toBe('Transfer total (9) exceeds available stock (8).')
    expect(checkDestinations({ 2: '1.5' }, 3, 5, false).problems).toEqual({ 2: 'This product requires a whole quantity.' })
  })

  it('names the product and the store in a line’s problem', () => {
    const line: PurchaseLine = { productId: 101, product, quantity: 3, unitCost: 900, lineTotal: null, percentDiscount: 0, batchNo: null, expiryDate: null, transfers: [{ storeId: 2, storeName: 'Front Shop', quantity: 1.5 }] }
    expect(lineProblem(line, 5)).toBe('Milk 1L: Front Shop: This product requires a whole quantity.')
    expect(lineProblem({ ...line, quantity: 1.255, product: { ...product, description: '' } }, 5)).toBe('Product: Use no more than 2 decimal places for quantity.')
    expect(lineProblem({ ...line, transfers: [{ storeId: 2, storeName: '', quantity: 9 }] }, 5)).toBe('Milk 1L: Transfer total (9) exceeds available stock (8).')
  })
})

describe('the purchase products reader', () => {
  it('reads digit-named columns as store ids and sorts by description', () => {
    const read = readPurchaseProducts([
      { ProductId: 2, Description: 'Sugar', Cost: 50, AllowFractions: '1', 1: 4, 2: '6', TotalStocks: 10 },
      { ProductId: 1, Description: 'Bread', CostPrice: 400, AllowFractions: 0, 1: 2 },
    ])
    expect(read.map((entry) => [entry.id, entry.costPrice, entry.allowFractions, entry.stockQuantities])).toEqual([
      [1, 400, false, [{ storeId: 1, quantity: 2 }, { storeId: 2, quantity: 0 }]],
      [2, 50, true, [{ storeId: 1, quantity: 4 }, { storeId: 2, quantity: 6 }]],
    ])
    expect(readPurchaseProducts([{ ProductId: 1, Description: 'Bread' }])).toEqual([])
  })
})

describe('advanced pricing from a line', () => {
  it.each([
    ['the typed cost and price', { unitCost: '950.5', sellingPrice: '1300' }, { cost: 950.5, price: 1300 }],
    ['no price when none is typed', { unitCost: '950', sellingPrice: '' }, { cost: 950 }],
    ['no cost when it is 0 or unreadable', { unitCost: 'abc', sellingPrice: '1300' }, { price: 1300 }],
  ])('opens the editor with %s', (_, typed, opening) => {
    expect(openingOf({ ...startForm(product, null), ...typed })).toEqual(opening)
  })

  it('shows the saved price and markup and keeps the unit cost being bought at', () => {
    const form = withUnitCost(startForm(product, null), '950')
    const next = withSavedPrices(form, product, { cost: 950, markup: 40, price: 1330 })
    expect(next.form).toEqual({ ...form, sellingPrice: '1330.00', markup: '40' })
    expect(next.product).toEqual({ ...product, costPrice: 950, markup: 40, price: 1330 })
  })
})
