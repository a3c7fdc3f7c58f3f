import { beforeEach, describe, expect, it } from 'vitest'
import { data, demoRoutes, type Ask } from './demoRoutes.ts'

// The demonstration business's reports and dashboard are its records: an empty
// day shows nothing made up, and each write shows in the reports of it and on
// the dashboard, each read through the service's own routes.

let ask: Ask
const pad = (value: number) => String(value).padStart(2, '0')
const now = new Date()
const today = `${String(now.getFullYear())}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`
const period = `from=${today}T00:00:00&to=${today}T23:59:59`

beforeEach(() => {
  ask = demoRoutes(() => Date.now()).ask
})

const page = (path: string) => data(ask('GET', path)) as { items: Record<string, unknown>[]; totalCount: number }
const overview = () => data(ask('GET', '/dashboard/overview')) as Record<string, number>

describe("the demonstration business's reports", () => {
  it.each([
    '/reports/transactions-page?groupBy=store',
    `/reports/activity/expenses-details?${period}`,
    `/reports/finance/payroll-page?${period}`,
    `/reports/inventory/supply-by-invoice-page?${period}`,
    `/reports/inventory/stock-adjustments-page?${period}`,
    `/reports/finance/general-ledger-page?${period}`,
    `/reports/transactor/customer-sales-page?${period}`,
    '/stock-summary/transfers',
    '/stock-summary/reorder',
  ])('%s holds nothing on an empty day', (path) => {
    const answer = data(ask('GET', path)) as { items?: unknown[] } | unknown[]
    expect(Array.isArray(answer) ? answer : answer.items).toEqual([])
  })

  it('opens the dashboard on an empty day with nothing to count', () => {
    expect(overview()).toMatchObject({ todayTransactions: 0, todayExpenses: 0, lowStockItems: 0, pendingRefunds: 0, pendingTransfers: 0, pendingReceives: 0 })
    expect(data(ask('GET', '/dashboard/activities/low-stock'))).toEqual([])
  })

  it("lists the day's expense and counts it on the dashboard", () => {
    ask('POST', '/expenses', { expenseType: 0, date: `${today}T00:00:00`, receiptNo: 'EXP-1', remarks: 'Generator diesel', outletId: 1, outletName: 'Demo Outlet', transactorId: 19, items: [{ itemId: 1, cost: 2500, quantity: 2 }] })
    expect(page(`/reports/activity/expenses-details?${period}`).items).toMatchObject([{ receiptNo: 'EXP-1', description: 'Generator diesel', amount: 5000, status: 'Approved' }])
    expect(data(ask('GET', `/reports/activity/expenses-page?${period}`))).toMatchObject({ recordCount: 1, amount: 5000 })
    expect(overview().todayExpenses).toBe(1)
  })

  it('lists a posted purchase by invoice and by product', () => {
    ask('POST', '/supplies', { uniqueReference: 'purchase-1', storeId: 1, supplierId: 1, supplierName: 'Acme Ltd', supplyDate: `${today}T10:00:00`, percentDiscount: 0, amountPaid: 500, items: [{ productId: 1, quantity: 10, unitCost: 70, lineTotal: null, transfers: [] }] })
    expect(page(`/reports/inventory/supply-by-invoice-page?${period}`).items).toMatchObject([{ reference: 'PU-0100', party: 'Acme Ltd', store: 'Main Store', outlet: 'Demo Outlet', amount: 700, value: 500 }])
    expect(page(`/reports/inventory/supply-by-product-page?${period}`).items).toMatchObject([{ reference: 'PU-0100', quantity: 10, unitPrice: 70, amount: 700 }])
  })

  it('lists a transfer sent, and counts it pending on the dashboard until it is received', () => {
    const sent = data(ask('POST', '/transfers', { fromStoreId: 1, statusId: 0, destinations: [{ toStoreId: 2, items: [{ productId: 4, quantity: 3, unitCost: 100 }] }] })) as { moveId: number }[]
    expect(page('/stock-summary/transfers').items).toMatchObject([{ fromStore: 'Main Store', toStore: 'Front Shop', totalValue: 300, transferStatus: 0 }])
    expect(data(ask('GET', `/stock-summary/transfers/${String(sent[0].moveId)}`))).toMatchObject({ fromStore: 'Main Store', items: [{ quantityOut: 3, net: 300 }] })
    expect(overview().pendingTransfers).toBe(1)
    ask('POST', `/transfers/${String(sent[0].moveId)}/receive`, {}, { outletid: '1' })
    expect(overview().pendingTransfers).toBe(0)
  })

  it("reports the stock book's figures: position, valuation, and a product its outlet holds 5 or fewer of as low", () => {
    // Product 1 holds 2 in the first shop and 9 in the second.
    const position = () => page('/stock-summary/position?search=').items.filter((row) => row.productId === 1).map((row) => [row.store, row.balance])
    expect(position()).toEqual([['Main Store', 2], ['Front Shop', 9], ['Warehouse', 0], ['Harbour Road Shop', 0]])
    ask('POST', '/sales', { uniqueReference: 'sale-1', storeId: 2, items: [{ itemId: 1, type: 0, quantity: 6, price: 100 }], payments: [{ type: 0, amount: 600 }] })
    expect(position()).toEqual([['Main Store', 2], ['Front Shop', 3], ['Warehouse', 0], ['Harbour Road Shop', 0]])
    expect(page('/stock-summary/reorder').items).toMatchObject([{ productId: 1, outlet: 'Demo Outlet', onHand: 5, reorderLevel: 5, shortage: 0 }])
    expect(overview().lowStockItems).toBe(1)
    expect(data(ask('GET', '/dashboard/activities/low-stock'))).toMatchObject([{ quantity: 5, reorderLevel: 5 }])
    const valuation = data(ask('GET', '/stock-summary/valuation/details')) as { fields: string[]; data: unknown[][] }
    const held = valuation.data.reduce((sum, row) => sum + Number(row[valuation.fields.indexOf('quantity')]), 0)
    expect((data(ask('GET', '/stock-summary/valuation/totals')) as { quantity: number }).quantity).toBe(held)
  })

  it("exports a report's own rows", () => {
    ask('POST', '/transfers', { fromStoreId: 1, statusId: 0, destinations: [{ toStoreId: 2, items: [{ productId: 4, quantity: 3, unitCost: 100 }] }] })
    const queued = data(ask('POST', '/reports/exports', { report: 'transfers' })) as { id: string }
    ask('GET', `/reports/exports/${queued.id}`)
    ask('GET', `/reports/exports/${queued.id}`)
    const file = ask('GET', `/reports/exports/${queued.id}/file`, {}, { authorization: 'Bearer x.y.z' }) as { file?: { text: string } }
    const [header, row, end] = (file.file?.text ?? '').split('\n')
    expect(header).toContain('"movementNo"')
    expect(row).toContain('"Main Store","Front Shop"')
    expect(end).toBe('')
  })
})
