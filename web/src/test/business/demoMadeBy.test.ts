import { beforeEach, describe, expect, it } from 'vitest'
import { data, demoRoutes, type Ask } from './demoRoutes.ts'

// Each record of the demonstration business names the user who made it: the
// signed-in user of the request, as the business knows them.

let ask: Ask
const as = (username: string) => ({ authorization: `Bearer x.${btoa(JSON.stringify({ sub: username }))}.y` })

beforeEach(() => {
  ask = demoRoutes(() => Date.now()).ask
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
})
