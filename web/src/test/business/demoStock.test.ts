import { beforeEach, describe, expect, it } from 'vitest'
import { demoStores, placeStores, shareDemoStock } from '../../../journeys/fakeService/demoStock.ts'
import { screenData, screenRoutes } from '../../../journeys/fakeService/screenData.ts'
import { createSalesFake, type SalesFake } from '../../features/sales/fakeService/salesFake.ts'
import type { AskedRequest, FakeAnswer } from '../fakeRoute.ts'

// The demonstration business keeps one stock: what a purchase, a count, a
// transfer or a sale does to it shows in Store Stocks and at the till, each
// read through the service's own routes.

let sales: SalesFake
let clock: number
let ask: (method: string, path: string, body?: Record<string, unknown>, headers?: Record<string, string>) => FakeAnswer

beforeEach(() => {
  clock = Date.parse('2026-12-17T09:00:00Z')
  sales = createSalesFake({ productCount: 16, now: () => clock })
  const screens = screenData(() => sales.book.tillSales())
  placeStores(sales)
  shareDemoStock(screens, sales, demoStores(sales, (outletId) => (outletId === 1 ? 'Demo Outlet' : 'Harbour Road')))
  const routes = screenRoutes(screens)
  ask = (method, path, body = {}, headers = {}) => {
    const [pathname, search = ''] = path.split('?')
    const till = sales.answer({ method, path: pathname, query: new URLSearchParams(search), body: JSON.stringify(body), headers })
    if (till?.kind === 'answer') return { status: till.status, body: till.body }
    const request: AskedRequest = { method, path: pathname, query: new URLSearchParams(search), header: (name) => headers[name.toLowerCase()] ?? '', body }
    const answer = routes.reduce<FakeAnswer | null>((found, route) => found ?? route(request), null)
    if (!answer) throw new Error(`No route answers ${method} ${path}`)
    return answer
  }
})

const data = (answer: FakeAnswer): unknown => (answer.body as { data: unknown }).data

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
})
