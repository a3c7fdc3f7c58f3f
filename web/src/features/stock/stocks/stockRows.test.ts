import { describe, expect, it } from 'vitest'
import { StockList, type StockRow } from '../../../shared/stock/stockList.ts'
import { stockCsv } from './stockCsv.ts'
import { NoFilters, filterStocks, outletStores, quantityOf, sortStocks, stockState, stockStats, tabOf, tabRows } from './stockRows.ts'

const list = StockList.parse({
  stores: [
    { storeId: 1, name: 'Back Store', outletId: 1 },
    { storeId: 2, name: 'Shop Floor', outletId: 1 },
    { storeId: 3, name: 'Airport Kiosk', outletId: 4 },
  ],
  items: [
    { productId: 1, code: 'A1', description: 'Sugar, brown 1kg', total: 23, storeQuantities: { 2: 3, 3: 20 }, totalReorderQty: 3, cost: 1500, price: 1400, validity: 12 },
    { productId: 2, code: 'B1', description: 'Bread loaf', total: 12, storeQuantities: { 2: 12 }, totalReorderQty: 0, cost: 600, price: 800, validity: 40 },
    { productId: 3, Code: 'C1', Description: 'Salt', Total: 5, StoreQuantities: { 3: 5 }, TotalReorderQty: 2, Cost: 100, Price: 100 },
  ],
})
const [sugar, bread, salt] = list.items
const mainOutlet = outletStores(list.stores, 1)

describe('stock state', () => {
  it.each([
    { quantity: 3, reorder: 3, state: 'Low' },
    { quantity: 0.5, reorder: 0, state: 'OK' },
    { quantity: 1, reorder: null, state: 'OK' },
    { quantity: 0, reorder: 5, state: 'Out' },
    { quantity: -2, reorder: 0, state: 'Out' },
    { quantity: 4, reorder: 3, state: 'OK' },
  ])('$quantity against reorder $reorder reads $state', ({ quantity, reorder, state }) => {
    expect(stockState(quantity, reorder)).toBe(state)
  })

  it('sums only the chosen outlet stores, for the quantity, the state and the tabs', () => {
    expect(quantityOf(sugar, null)).toBe(23)
    expect(quantityOf(sugar, mainOutlet)).toBe(3)
    expect(stockState(quantityOf(sugar, mainOutlet), sugar.totalReorderQty)).toBe('Low')
    expect(quantityOf(salt, mainOutlet)).toBe(0)
    expect(tabRows(list.items, 'out', mainOutlet).map((row) => row.code)).toEqual(['C1'])
    expect(tabRows(list.items, 'out', null)).toEqual([])
    expect(stockStats(list.items, mainOutlet)).toEqual({ total: 3, out: 1, low: 1, expiring: 1 })
  })

  it('reads PascalCase members as the camelCase ones', () => {
    expect(salt).toMatchObject({ code: 'C1', description: 'Salt', total: 5, storeQuantities: { 3: 5 } })
  })
})

describe('stock filters and order', () => {
  const context = { outlet: null, canSeeCost: true, advanced: false }
  it.each([
    { name: 'search over description and code', filters: { search: 'b1' }, codes: ['B1'] },
    { name: 'price below cost', filters: { pricing: 'below' as const }, codes: ['A1'] },
    { name: 'price equal to cost', filters: { pricing: 'equal' as const }, codes: ['C1'] },
    { name: 'a quantity range on the total', filters: { minQty: '10' }, codes: ['A1', 'B1'] },
    { name: 'a quantity range on one store', filters: { qtyStore: 3, minQty: '10' }, codes: ['A1'] },
    { name: 'validity at most 30 days', filters: { maxValidity: '30' }, codes: ['A1'] },
  ])('$name', ({ filters, codes }) => {
    expect(filterStocks(list.items, { ...NoFilters, ...filters }, context).map((row) => row.code)).toEqual(codes)
  })

  it("keeps the catalogue's duplicates: white space collapsed, case ignored, never a product without a name", () => {
    const twins = StockList.parse({
      stores: [],
      items: [
        { productId: 11, code: 'ab1', description: 'Milk 1L' },
        { productId: 12, code: 'AB1', description: ' Milk  1L ' },
        { productId: 13, code: 'x', description: '' },
        { productId: 14, code: 'x', description: '  ' },
        { productId: 15, code: 'ab2', description: 'Milk 1L' },
      ],
    }).items
    expect(filterStocks(twins, { ...NoFilters, duplicates: true }, context).map((row) => row.productId)).toEqual([11, 12])
  })

  it('ignores the pricing filter for a user who may not see costs', () => {
    expect(filterStocks(list.items, { ...NoFilters, pricing: 'below' }, { ...context, canSeeCost: false })).toHaveLength(3)
  })

  it('sorts by quantity either way with empty values last', () => {
    const unnamed: StockRow = { ...bread, productId: 9, description: '' }
    expect(sortStocks(list.items, 'totalStocks', 'desc', mainOutlet).map((row) => row.code)).toEqual(['B1', 'A1', 'C1'])
    expect(sortStocks([unnamed, ...list.items], 'name', 'asc', null).map((row) => row.productId)).toEqual([2, 3, 1, 9])
    expect(sortStocks([unnamed, ...list.items], 'name', 'desc', null).map((row) => row.productId)).toEqual([1, 3, 2, 9])
  })
})

describe('stock list export', () => {
  const options = { canSeeCost: true, columns: [], advanced: false, stores: mainOutlet, outlet: mainOutlet }
  it('quotes a description with a comma, not a plain one, and adds one column per outlet store', () => {
    const lines = stockCsv([sugar, bread], options).split('\n')
    expect(lines[0]).toBe('Product ID,Code,Description,Category,Department,Manufacturer,Last Supplier,Cost Price,Selling Price,Markup %,Margin %,Total Qty,Reorder Qty,On Order,In Order,Validity (days),Status,Back Store,Shop Floor')
    expect(lines[1]).toBe('1,A1,"Sugar, brown 1kg",,,,,1500,1400,,,3,3,,,12,Low,0,3')
    expect(lines[2]).toBe('2,B1,Bread loaf,,,,,600,800,,,12,0,,,40,OK,0,12')
  })

  it('leaves out the cost column for a user who may not see costs', () => {
    const [header, row] = stockCsv([bread], { ...options, canSeeCost: false }).split('\n')
    expect(header).not.toContain('Cost Price')
    expect(row).toBe('2,B1,Bread loaf,,,,,800,,,12,0,,,40,OK,0,12')
  })

  it('adds the chosen columns, with flags and yes/no in words', () => {
    const flagged: StockRow = { ...bread, taxable: true, online: true, active: false, hasProductDetails: true }
    const [header, row] = stockCsv([flagged], { ...options, columns: ['flags', 'productDetails'], stores: [] }).split('\n')
    expect(header.endsWith('Status,Flags,Product Details')).toBe(true)
    expect(row.endsWith('OK,"Tax, Online, Inactive",Yes')).toBe(true)
  })
})

describe('the tab a link opens', () => {
  it.each([
    { name: "the dashboard's Manage Stock", state: { filterStatus: 'low' }, tab: 'low' },
    { name: 'a tab named by the link', state: { tab: 'out' }, tab: 'out' },
    { name: 'no state', state: null, tab: undefined },
    { name: 'an unknown status', state: { filterStatus: 'soon' }, tab: undefined },
  ])('$name opens $tab', ({ state, tab }) => {
    expect(tabOf(state)).toBe(tab)
  })
})
