import { beforeEach, describe, expect, it } from 'vitest'
import { data, demoRoutes, type Ask } from './demoRoutes.ts'

// The demonstration business keeps one stock: what a purchase, a count, a
// transfer, a sale, a supplier return, a refund or a consumable use does to it
// shows in Store Stocks and at the till, each read through the service's own routes.

let clock: number
let ask: Ask

beforeEach(() => {
  clock = Date.parse('2026-12-17T09:00:00Z')
  // Sixteen products, so the bakery's flour (product 13) is among them.
  ask = demoRoutes(() => clock, 16).ask
})

// Store Stocks' figure of a product in a store.
function listed(productId: number, storeId: number): number {
  const { items } = data(ask('GET', '/stocks')) as { items: { productId: number; storeQuantities: Record<string, number> }[] }
  return items.find((item) => item.productId === productId)?.storeQuantities[String(storeId)] ?? 0
}

// The till's figure, from its catalogue of the store it sells in.
function atTill(productId: number, storeId: number): number {
  const table = data(ask('GET', `/sales/retail?storeID=${String(storeId)}`)) as { fields: string[]; data: unknown[][] }
  const row = table.data.find((entry) => entry[table.fields.indexOf('ItemId')] === productId && entry[table.fields.indexOf('Type')] === 0)
  return Number(row?.[table.fields.indexOf('Quantity')])
}

describe("the demonstration business's one stock", () => {
  it("starts with the till's seeded stock in its two shops, the same in Store Stocks and at the till", () => {
    // Products 1, 2 and 3 of the seeded catalogue hold 2, 3 and 4 of their totals 11, 12 and 13 in the first shop.
    expect([1, 2, 3].map((id) => [listed(id, 1), atTill(id, 1), listed(id, 2), atTill(id, 2)])).toEqual([[2, 2, 9, 9], [3, 3, 9, 9], [4, 4, 9, 9]])
  })

  it('rises by a posted purchase of 3 items in its store, and where a line is carried on to another store', () => {
    const posted = ask('POST', '/supplies', {
      uniqueReference: 'purchase-1',
      storeId: 1,
      supplierId: 1,
      supplierName: 'Acme Ltd',
      supplyDate: '2026-12-17T10:00:00',
      percentDiscount: 0,
      amountPaid: 0,
      items: [
        { productId: 1, quantity: 10, unitCost: 70, lineTotal: null, transfers: [] },
        { productId: 2, quantity: 2.5, unitCost: 100, lineTotal: null, transfers: [] },
        { productId: 3, quantity: 6, unitCost: 120, lineTotal: null, transfers: [{ targetStoreId: 2, quantity: 4 }] },
      ],
    })
    expect(posted.status).toBe(200)
    const { journalId } = data(posted) as { journalId: number }
    const { items } = data(ask('GET', `/supplies/${String(journalId)}`)) as { items: { productId: number; quantity: number; costPrice: number; net: number }[] }
    expect(items.map(({ productId, quantity, costPrice, net }) => [productId, quantity, costPrice, net])).toEqual([[1, 10, 70, 700], [2, 2.5, 100, 250], [3, 6, 120, 720]])
    expect([1, 2, 3].map((id) => [listed(id, 1), listed(id, 2)])).toEqual([[12, 9], [5.5, 9], [6, 13]])
    expect([1, 2, 3].map((id) => atTill(id, 1))).toEqual([12, 5.5, 6])
    expect(atTill(3, 2)).toBe(13)
  })

  it("takes a finalised count's figures for the counted products, and leaves the others unless told to zero them", () => {
    const session = data(ask('POST', '/stock-count/sessions', { description: 'Shop count', storeId: 1, selectionMode: 0 })) as { id: number }
    ask('POST', `/stock-count/sessions/${String(session.id)}/manager-entries`, { productId: 1, quantity: 7 })
    ask('POST', `/stock-count/sessions/${String(session.id)}/manager-entries`, { productId: 2, quantity: 0 })
    expect(ask('POST', `/stock-count/sessions/${String(session.id)}/finalize`, { adjustmentTypeId: 4, zeroUntouched: false }).status).toBe(200)
    expect([1, 2, 3].map((id) => listed(id, 1))).toEqual([7, 0, 4])
    expect(atTill(1, 1)).toBe(7)

    const zeroing = data(ask('POST', '/stock-count/sessions', { description: 'Full count', storeId: 1, selectionMode: 0 })) as { id: number }
    ask('POST', `/stock-count/sessions/${String(zeroing.id)}/manager-entries`, { productId: 1, quantity: 9 })
    ask('POST', `/stock-count/sessions/${String(zeroing.id)}/finalize`, { adjustmentTypeId: 4, zeroUntouched: true })
    expect([1, 2, 3].map((id) => listed(id, 1))).toEqual([9, 0, 0])
  })

  it('moves a transfer out of the sending store when sent, and into the receiving one only when received', () => {
    const sent = data(ask('POST', '/transfers', { fromStoreId: 1, statusId: 0, destinations: [{ toStoreId: 2, items: [{ productId: 4, quantity: 3, unitCost: 100 }] }] })) as { moveId: number }[]
    // Product 4 holds 5 in the first shop and 9 in the second.
    expect([listed(4, 1), listed(4, 2)]).toEqual([2, 9])
    expect(ask('POST', `/transfers/${String(sent[0].moveId)}/receive`, {}, { outletid: '1' }).status).toBe(200)
    expect([listed(4, 1), listed(4, 2)]).toEqual([2, 12])
    expect([atTill(4, 1), atTill(4, 2)]).toEqual([2, 12])
    expect(ask('POST', `/transfers/${String(sent[0].moveId)}/receive`, {}, { outletid: '1' })).toMatchObject({ status: 409, body: { title: 'This transfer has already been received.' } })
    expect(listed(4, 2)).toBe(12)
  })

  it("sends a transfer to the second outlet's shop, refused at the sending outlet and received at the second", () => {
    const { stores } = data(ask('GET', '/stocks')) as { stores: { storeId: number; name: string; outletId: number }[] }
    expect(stores.find((store) => store.outletId === 2)).toEqual({ storeId: 4, name: 'Harbour Road Shop', outletId: 2 })
    const sent = data(ask('POST', '/transfers', { fromStoreId: 1, statusId: 0, destinations: [{ toStoreId: 4, items: [{ productId: 3, quantity: 2.5, unitCost: 120 }] }] })) as { moveId: number }[]
    const receive = (outletId: string) => ask('POST', `/transfers/${String(sent[0].moveId)}/receive`, {}, { outletid: outletId })
    expect([listed(3, 1), listed(3, 4)]).toEqual([1.5, 0])
    expect(receive('1')).toMatchObject({ status: 400, body: { title: 'This transfer can only be received by outlet Harbour Road.' } })
    expect(listed(3, 4)).toBe(0)
    expect(receive('2').status).toBe(200)
    expect([listed(3, 1), listed(3, 4), atTill(3, 4)]).toEqual([1.5, 2.5, 2.5])
  })

  it("issues a production's materials from its store when started and puts the bread made into the finished-goods store when finalised", () => {
    // The demo's formula bakes 4 of product 5 from 2 of product 13 and 1 of product 3; the first shop
    // holds 0, 14 and 4 of them, the second shop 15 of product 5.
    const batchId = data(ask('POST', '/production', { formulaId: 5, quantity: 10, description: null })) as number
    expect(ask('POST', `/production/${String(batchId)}/start`, { storeId: 1 }).status).toBe(200)
    expect([listed(5, 1), listed(13, 1), listed(3, 1)]).toEqual([0, 9, 1.5])
    const output = (data(ask('GET', `/production/${String(batchId)}`)) as { items: { id: number; isOutput: boolean }[] }).items.find((item) => item.isOutput)
    const finalise = () => ask('POST', `/production/${String(batchId)}/finalize`, { storeId: 2, outputs: [{ productionStockId: output?.id, quantity: 9.5 }] })
    expect(finalise().status).toBe(200)
    expect([listed(5, 1), listed(5, 2), atTill(5, 2), listed(13, 1)]).toEqual([0, 24.5, 24.5, 9])
    expect(finalise()).toMatchObject({ status: 409, body: { title: 'Only a production batch in progress can be finalized.' } })
    expect(listed(5, 2)).toBe(24.5)
  })

  it("lowers by a sale in the till's store, and the till's catch-up sees the product changed", () => {
    const since = new Date(clock).toISOString()
    clock += 60_000
    const sold = ask('POST', '/sales', { uniqueReference: 'sale-1', storeId: 1, items: [{ itemId: 2, type: 0, quantity: 1, price: 174 }], payments: [{ type: 0, amount: 174 }] })
    expect(sold.status).toBe(200)
    expect([listed(2, 1), atTill(2, 1)]).toEqual([2, 2])
    const changed = data(ask('GET', `/sales/retail?storeID=1&lastTime=${encodeURIComponent(since)}`)) as { fields: string[]; data: unknown[][] }
    expect(changed.data.map((row) => row[changed.fields.indexOf('ItemId')])).toContain(2)
  })

  it("sends back to its supplier what a purchase brought into a store, no more than the store holds, out of that store", () => {
    ask('POST', '/supplies', { uniqueReference: 'purchase-2', storeId: 1, supplierId: 1, supplierName: 'Acme Ltd', supplyDate: '2026-12-17T10:00:00', percentDiscount: 0, amountPaid: 0, items: [{ productId: 1, quantity: 10, unitCost: 70, lineTotal: null, transfers: [] }] })
    const returnable = () => (data(ask('GET', '/inventory-operations/supplier-returns/products?supplierId=1')) as { productId: number; storeId: number; store: string; availableQuantity: number }[]).map((row) => [row.productId, row.storeId, row.store, row.availableQuantity])
    // Product 1 held 2 in the first shop before the purchase of 10.
    expect(returnable()).toEqual([[1, 1, 'Main Store', 10]])
    const back = (quantity: number) => ask('POST', '/inventory-operations/supplier-returns', { uniqueReference: `return-${String(quantity)}`, supplierId: 1, supplierName: 'Acme Ltd', storeId: 1, posId: 0, posName: 'Main Store', date: '2026-12-17T11:00:00', items: [{ productId: 1, quantity, unitCost: 70, remarks: 'Damaged' }] })
    expect(back(4).status).toBe(200)
    expect([listed(1, 1), atTill(1, 1), listed(1, 2)]).toEqual([8, 8, 9])
    ask('POST', '/sales', { uniqueReference: 'sale-2', storeId: 1, items: [{ itemId: 1, type: 0, quantity: 3, price: 100 }], payments: [{ type: 0, amount: 300 }] })
    // 6 of the purchase are left, but the shop holds 5.
    expect(returnable()).toEqual([[1, 1, 'Main Store', 5]])
    expect(back(6)).toMatchObject({ status: 400, body: { title: 'A return quantity is more than the stock available.' } })
    expect(listed(1, 1)).toBe(5)
  })

  it("gives an authorised refund's items back to the store the sale was made from, once", () => {
    const sold = data(ask('POST', '/sales', { uniqueReference: 'sale-3', storeId: 2, items: [{ itemId: 5, type: 0, quantity: 2, price: 100 }], payments: [{ type: 0, amount: 200 }] })) as { receiptNo: string }
    // Product 5 held 15 in the second shop.
    expect(listed(5, 2)).toBe(13)
    const refund = data(ask('POST', '/sales/refund', { receiptNo: sold.receiptNo, approvalSessionId: null, items: [{ productId: 5, stockId: 5, quantity: 1.5, unitPrice: 100, percentDiscount: 0 }] })) as { refundId: number }
    expect(listed(5, 2)).toBe(13)
    const authorise = () => ask('POST', `/sales/refunds/${String(refund.refundId)}/authorize`, {})
    expect(authorise().status).toBe(200)
    expect([listed(5, 2), atTill(5, 2), listed(5, 1)]).toEqual([14.5, 14.5, 0])
    authorise()
    expect(listed(5, 2)).toBe(14.5)
  })

  it('takes a consumable use out of the store it is used from, and refuses more than that store holds', () => {
    const offered = () => (data(ask('GET', '/expenses/products/search?q=&storeId=1')) as { productId: number; quantity: number }[]).find((entry) => entry.productId === 6)?.quantity
    // Product 6 holds 7 in the first shop.
    expect(offered()).toBe(7)
    const use = (quantity: number) => ask('POST', '/expenses/consumable', { storeId: 1, remarks: 'Cleaning', date: '2026-12-17T12:00:00', items: [{ stockId: 601, productId: 6, quantity, cost: 100 }] })
    expect(use(2.5).status).toBe(200)
    expect([listed(6, 1), atTill(6, 1), offered(), listed(6, 2)]).toEqual([4.5, 4.5, 4.5, 9])
    expect(use(5)).toMatchObject({ status: 409, body: { title: 'Not enough stock at this store.' } })
    expect(listed(6, 1)).toBe(4.5)
  })
})
