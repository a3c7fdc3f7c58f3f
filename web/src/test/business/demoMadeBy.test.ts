import { beforeEach, describe, expect, it } from 'vitest'
import { data, demoRoutes, type Ask } from './demoRoutes.ts'

// Each record of the demonstration business names the user who made it: the
// signed-in user of the request, as the business knows them.

let ask: Ask
const as = (username: string) => ({ authorization: `Bearer x.${btoa(JSON.stringify({ sub: username }))}.y` })

beforeEach(() => {
  // Enough products for the bakery's formula (its flour is product 13).
  ask = demoRoutes(() => Date.now(), 16).ask
})

describe("the demonstration business's records", () => {
  it('name the manager who made a refund, a transfer, its receipt and a purchase', () => {
    const sold = data(ask('POST', '/sales', { uniqueReference: 'sale-1', storeId: 1, items: [{ itemId: 1, type: 0, quantity: 2, price: 100 }], payments: [{ type: 0, amount: 200 }] })) as { receiptNo: string }
    ask('POST', '/sales/refund', { receiptNo: sold.receiptNo, approvalSessionId: null, items: [{ productId: 1, stockId: 1, quantity: 1, unitPrice: 100, percentDiscount: 0 }] }, as('manager'))
    expect(data(ask('GET', '/sales/refunds/active'))).toMatchObject([{ enteredBy: 'Demo Manager' }])

    const [sent] = data(ask('POST', '/transfers', { fromStoreId: 1, statusId: 0, destinations: [{ toStoreId: 2, items: [{ productId: 4, quantity: 1, unitCost: 100 }] }] }, as('manager'))) as { moveId: number }[]
    ask('POST', `/transfers/${String(sent.moveId)}/receive`, {}, { outletid: '1', ...as('stock') })
    expect(data(ask('GET', `/transfers/${String(sent.moveId)}`))).toMatchObject({ staff: 'Demo Manager', receivedBy: 'stock' })

    ask('POST', '/supplies', { uniqueReference: 'purchase-1', storeId: 1, supplierId: 1, supplierName: 'Acme Ltd', supplyDate: '2026-12-17T10:00:00', percentDiscount: 0, amountPaid: 0, items: [{ productId: 1, quantity: 1, unitCost: 70, lineTotal: null, transfers: [] }] }, as('manager'))
    expect(data(ask('GET', '/supplies'))).toMatchObject([{ ReceiptNo: 'PU-0100', Staff: 'Demo Manager' }])
  })

  it('name the manager who entered an expense and a consumable use, in the list and in the journal', () => {
    const { journalId } = data(ask('POST', '/expenses', { expenseType: 0, date: '2026-12-17T00:00:00', receiptNo: 'EXP-1', remarks: 'Generator diesel', outletId: 1, outletName: 'Demo Outlet', transactorId: 19, items: [{ itemId: 1, cost: 100, quantity: 1 }] }, as('manager'))) as { journalId: number }
    const used = data(ask('POST', '/expenses/consumable', { date: '2026-12-17T00:00:00', remarks: 'Cleaning', storeId: 1, items: [{ stockId: 101, productId: 1, quantity: 1, cost: 70, expenseAccountId: 5 }] }, as('stock'))) as { journalId: number }
    expect(data(ask('GET', '/expenses/report-details'))).toMatchObject([
      { receiptNo: 'EXP-1', staff: 'Demo Manager', enteredBy: 'Demo Manager' },
      { type: 'Consumable Expense', staff: 'stock', enteredBy: 'stock' },
    ])
    expect(data(ask('GET', `/expenses/journal/${String(journalId)}`))).toMatchObject({ staff: 'Demo Manager', enteredBy: 'Demo Manager' })
    expect(data(ask('GET', `/expenses/journal/${String(used.journalId)}`))).toMatchObject({ enteredBy: 'stock' })
  })

  it("name who started and finalised a production, who authorised a refund's restock and who sent goods back to their supplier, in the stock history", () => {
    const batchId = data(ask('POST', '/production', { formulaId: 5, quantity: 4, description: null }, as('manager'))) as number
    ask('POST', `/production/${String(batchId)}/start`, { storeId: 1 }, as('manager'))
    const output = (data(ask('GET', `/production/${String(batchId)}`)) as { items: { id: number; isOutput: boolean }[] }).items.find((item) => item.isOutput)
    ask('POST', `/production/${String(batchId)}/finalize`, { storeId: 1, outputs: [{ productionStockId: output?.id, quantity: 4 }] }, as('stock'))
    const sold = data(ask('POST', '/sales', { uniqueReference: 'sale-2', storeId: 1, items: [{ itemId: 1, type: 0, quantity: 2, price: 100 }], payments: [{ type: 0, amount: 200 }] }, as('demo'))) as { receiptNo: string }
    const { refundId } = data(ask('POST', '/sales/refund', { receiptNo: sold.receiptNo, approvalSessionId: null, items: [{ productId: 1, stockId: 1, quantity: 1, unitPrice: 100, percentDiscount: 0 }] }, as('demo'))) as { refundId: number }
    ask('POST', `/sales/refunds/${String(refundId)}/authorize`, {}, as('manager'))
    ask('POST', '/supplies', { uniqueReference: 'purchase-2', storeId: 1, supplierId: 1, supplierName: 'Acme Ltd', supplyDate: '2026-12-17T10:00:00', percentDiscount: 0, amountPaid: 0, items: [{ productId: 2, quantity: 3, unitCost: 70, lineTotal: null, transfers: [] }] }, as('stock'))
    ask('POST', '/inventory-operations/supplier-returns', { uniqueReference: 'return-1', storeId: 1, supplierId: 1, supplierName: 'Acme Ltd', date: '2026-12-17', items: [{ productId: 2, quantity: 1, unitCost: 70, remarks: 'Damaged' }] }, as('manager'))
    const today = new Date().toISOString().slice(0, 10)
    const { items } = data(ask('GET', `/reports/inventory/stock-history-page?from=${today}&to=${today}`)) as { items: { productId?: number; type: string; staff: string }[] }
    expect(items.map((row) => [row.type, row.staff])).toEqual([
      ['Production Out', 'Demo Manager'],
      ['Production Out', 'Demo Manager'],
      ['Production In', 'stock'],
      ['Sales', 'demo'],
      ['Sales Refund', 'Demo Manager'],
      ['Supply', 'stock'],
      ['Supply Refund', 'Demo Manager'],
    ])
  })
})
