import { beforeEach, describe, expect, it } from 'vitest'
import { data, demoRoutes, type Ask } from './demoRoutes.ts'

// The demonstration business's stock summary and stock adjustments are the
// movements its stock book recorded: a purchase, a sale and a count of the
// day show in the day's product activity, a period before them shows none.

let ask: Ask
const today = '2026-12-17'
const as = (username: string) => ({ authorization: `Bearer x.${btoa(JSON.stringify({ sub: username }))}.y` })

beforeEach(() => {
  const clock = Date.parse(`${today}T09:00:00`)
  ask = demoRoutes(() => clock).ask
  // Product 1 holds 2 in the Main Store: 10 bought, 3 sold, counted at 5.
  ask('POST', '/supplies', { uniqueReference: 'purchase-1', storeId: 1, supplierId: 1, supplierName: 'Acme Ltd', supplyDate: `${today}T09:00:00`, percentDiscount: 0, amountPaid: 0, items: [{ productId: 1, quantity: 10, unitCost: 70, lineTotal: null, transfers: [] }] })
  ask('POST', '/sales', { uniqueReference: 'sale-1', storeId: 1, items: [{ itemId: 1, type: 0, quantity: 3, price: 100 }], payments: [{ type: 0, amount: 300 }] }, as('demo'))
  const session = data(ask('POST', '/stock-count/sessions', { description: 'Shelf count', storeId: 1, selectionMode: 0 })) as { id: number }
  ask('POST', `/stock-count/sessions/${String(session.id)}/manager-entries`, { productId: 1, quantity: 5 })
  ask('POST', `/stock-count/sessions/${String(session.id)}/finalize`, { adjustmentTypeId: 4, zeroUntouched: false }, as('manager'))
})

const rice = (period: string) =>
  (data(ask('GET', `/stock-summary/product-report?${period}`)) as Record<string, unknown>[]).find((row) => row.productId === 1 && row.store === 'Main Store')

describe("the demonstration business's stock summary", () => {
  it("lists the day's supply, sale and count for the product in its store, from its opening to its closing figure", () => {
    expect(rice(`startDate=${today}T00:00:00&endDate=${today}T23:59:59`)).toMatchObject({
      openingBalance: 2,
      closingBalance: 5,
      movements: [
        { typeId: 0, totalIn: 10, totalOut: 0 },
        { typeId: 4, totalIn: 0, totalOut: 3 },
        { typeId: 7, totalIn: 0, totalOut: 4 },
      ],
    })
    expect(data(ask('GET', `/stock-summary?startDate=${today}T00:00:00&endDate=${today}T23:59:59`))).toMatchObject({ inflows: { units: 10 }, outflows: { units: 7 }, adjustOut: { units: 4 } })
  })

  it('shows no movement in a period that ended before them, and the figure the product held then', () => {
    expect(rice('startDate=2026-12-01T00:00:00&endDate=2026-12-16T23:59:59')).toMatchObject({ openingBalance: 2, closingBalance: 2, movements: [] })
  })

  it("lists the product's movements one by one with the figure each left it at over its stores", () => {
    const moves = data(ask('GET', `/stock-summary/product-report/1/transactions?startDate=${today}T00:00:00&endDate=${today}T23:59:59`)) as Record<string, unknown>[]
    // It held 9 in the Front Shop throughout.
    expect(moves.map((row) => [row.type, row.quantityIn, row.quantityOut, row.balance])).toEqual([['Supply', 10, 0, 21], ['Sales', 0, 3, 18], ['Adj Out', 0, 4, 14]])
    // Each names who made it: the purchase no one signed in (the purchases' own name), the sale its cashier, the count the manager.
    expect(data(ask('GET', `/reports/inventory/stock-history-page?from=${today}&to=${today}`))).toMatchObject({ items: [{ type: 'Supply', staff: 'Ada Obi' }, { type: 'Sales', staff: 'demo' }, { type: 'Adj Out', staff: 'Demo Manager' }] })
  })

  it("lists the count's correction and an adjustment among the stock adjustments, each with who made it", () => {
    ask('POST', '/stocks/adjustments', { productId: 1, storeId: 2, adjustBy: 2, adjustmentTypeId: 1, cost: 70, remarks: 'Found on the shelf' }, as('stock'))
    const { items } = data(ask('GET', `/reports/inventory/stock-adjustments-page?from=${today}&to=${today}`)) as { items: Record<string, unknown>[] }
    expect(items).toMatchObject([
      { type: 'Adj Out', store: 'Main Store', outlet: 'Demo Outlet', staff: 'Demo Manager', stockIn: 0, stockOut: 4 },
      { type: 'Adj In', store: 'Front Shop', staff: 'stock', stockIn: 2, stockOut: 0 },
    ])
  })
})
