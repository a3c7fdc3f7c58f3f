import { describe, expect, it } from 'vitest'
import { createSalesFake, type SalesFake, type SalesOutcome } from './salesFake.ts'

function call(fake: SalesFake, method: string, target: string, body?: unknown, headers?: Record<string, string>): SalesOutcome {
  const url = new URL(target, 'http://fake')
  const outcome = fake.answer({ method, path: url.pathname, query: url.searchParams, body: body === undefined ? '' : JSON.stringify(body), headers })
  if (!outcome) throw new Error(`no route for ${method} ${target}`)
  return outcome
}

function dataOf(outcome: SalesOutcome): Record<string, unknown> {
  if (outcome.kind !== 'answer') throw new Error('the connection was dropped')
  return (outcome.body as { data: Record<string, unknown> }).data
}

const sale = (uniqueReference: string | null) => ({ storeId: 1, items: [{ itemId: 2, type: 0, quantity: 1, price: 100 }], payments: [{ type: 0, amount: 100 }], uniqueReference })
const upload = (uniqueReference: string, offlineReceiptNo: string) => ({ ...sale(uniqueReference), offlineReceiptNo, isOfflineSync: true })

describe('the fake service keeps one sale per unique reference', () => {
  it('a sale sent online and then uploaded offline is one sale; the upload is acknowledged with its own receipt number', () => {
    const fake = createSalesFake()
    const online = dataOf(call(fake, 'POST', '/sales', sale('ref-1')))
    const offline = dataOf(call(fake, 'POST', '/sales/submit-offline', upload('ref-1', 'O1700000000000-AB12')))
    expect(offline).toMatchObject({ status: 'completed', offlineReceiptNo: 'O1700000000000-AB12', receiptNo: online.receiptNo })
    expect(fake.book.sales).toHaveLength(1)
  })

  it('a repeat online returns the first result', () => {
    const fake = createSalesFake()
    const first = dataOf(call(fake, 'POST', '/sales', sale('ref-2')))
    expect(dataOf(call(fake, 'POST', '/sales', sale('ref-2')))).toEqual(first)
    expect(fake.book.sales).toHaveLength(1)
  })

  it('a batch matches each upload by its reference, among what single uploads and online sales stored', () => {
    const fake = createSalesFake()
    call(fake, 'POST', '/sales/submit-offline', upload('ref-3', 'O1-A'))
    const { results } = dataOf(
      call(fake, 'POST', '/sales/submit-offline/batch', { sales: [upload('ref-3', 'O1-B'), upload('ref-4', 'O2-A'), upload('ref-4', 'O2-B')] }),
    ) as { results: Record<string, unknown>[] }
    expect(results.map((result) => [result.status, result.offlineReceiptNo, result.receiptNo])).toEqual([
      ['completed', 'O1-B', 'R000001'],
      ['completed', 'O2-A', 'R000002'],
      ['completed', 'O2-B', 'R000002'],
    ])
    expect(fake.book.sales).toHaveLength(2)
  })

  it('an upload without a reference of its own is keyed by its offline receipt number', () => {
    const fake = createSalesFake()
    const bare = { ...upload('x', 'O3-A'), uniqueReference: undefined }
    call(fake, 'POST', '/sales/submit-offline', bare)
    call(fake, 'POST', '/sales/submit-offline', bare)
    expect(fake.book.sales).toHaveLength(1)
  })

  it('sales without a key are each new, and a sale without items is refused', () => {
    const fake = createSalesFake()
    call(fake, 'POST', '/sales', sale(null))
    call(fake, 'POST', '/sales', sale(null))
    const refused = call(fake, 'POST', '/sales', { ...sale('ref-5'), items: [] })
    expect(refused).toMatchObject({ kind: 'answer', status: 400, problem: true })
    expect(fake.book.sales).toHaveLength(2)
  })
})

describe('fault modes of the fake service', () => {
  it('apply-then-drop stores the sale once and cuts the reply; the retry gets the stored result', () => {
    const fake = createSalesFake()
    fake.setFault('POST /sales', { applyThenDrop: true })
    expect(call(fake, 'POST', '/sales', sale('ref-6'))).toEqual({ kind: 'drop', delayMs: 0 })
    expect(fake.book.sales).toHaveLength(1)
    expect(dataOf(call(fake, 'POST', '/sales', sale('ref-6'))).receiptNo).toBe(fake.book.sales[0].receiptNo)
    expect(fake.book.sales).toHaveLength(1)
  })

  it('an offline upload whose reply was lost is acknowledged on its next upload and stored once', () => {
    const fake = createSalesFake()
    fake.setFault('POST /sales/submit-offline', { applyThenDrop: true })
    expect(call(fake, 'POST', '/sales/submit-offline', upload('ref-10', 'O9-A')).kind).toBe('drop')
    expect(dataOf(call(fake, 'POST', '/sales/submit-offline', upload('ref-10', 'O9-A')))).toMatchObject({ status: 'completed', offlineReceiptNo: 'O9-A' })
    expect(fake.book.sales).toHaveLength(1)
  })

  it('a dropped connection stores nothing', () => {
    const fake = createSalesFake()
    fake.setFault('POST /sales', { drop: true })
    expect(call(fake, 'POST', '/sales', sale('ref-7')).kind).toBe('drop')
    expect(fake.book.sales).toHaveLength(0)
  })

  it('a status fault answers problem details, once or always, on a route pattern', () => {
    const fake = createSalesFake()
    fake.setFault('GET /sales/receipts/:receiptNo/print-data', { status: 503 })
    expect(call(fake, 'GET', '/sales/receipts/R1/print-data')).toMatchObject({ kind: 'answer', status: 503, problem: true })
    expect(call(fake, 'GET', '/sales/receipts/R1/print-data')).toMatchObject({ status: 404 })

    fake.setFault('POST /sales', { status: 400, body: { title: 'Stock is short', errors: [{ message: 'Only 2 left' }] }, times: 'always' })
    call(fake, 'POST', '/sales', sale('ref-8'))
    expect(call(fake, 'POST', '/sales', sale('ref-8'))).toMatchObject({ status: 400, body: { title: 'Stock is short' } })
    expect(fake.book.sales).toHaveLength(0)
  })

  it('a delay comes with the normal answer', () => {
    const fake = createSalesFake()
    fake.setFault('GET /environment/health', { delayMs: 250 })
    expect(call(fake, 'GET', '/environment/health')).toMatchObject({ kind: 'answer', status: 200, delayMs: 250 })
  })

  it('logs every selling request for the tests to read', () => {
    const fake = createSalesFake()
    call(fake, 'GET', '/sales/retail?storeID=1&keysOnly=true')
    call(fake, 'POST', '/sales', sale('ref-9'))
    expect(fake.requests.map((request) => [request.route, request.query])).toEqual([
      ['GET /sales/retail', { storeID: '1', keysOnly: 'true' }],
      ['POST /sales', {}],
    ])
    expect(fake.requests[1].body).toMatchObject({ uniqueReference: 'ref-9' })
  })
})

describe('the receipt the fake prints names who sold', () => {
  const bearer = (sub: string) => ({ authorization: `Bearer e30.${btoa(JSON.stringify({ sub })).replace(/=+$/, '')}.journey` })

  it.each([
    ['a known user, by full name', bearer('demo'), 'Demo Cashier'],
    ['an unknown user, by user name', bearer('stranger'), 'stranger'],
    ['a call without a token, as nobody', undefined, null],
  ])('%s', (_case, headers, cashierName) => {
    const fake = createSalesFake({ staffName: (username) => (username === 'demo' ? 'Demo Cashier' : null) })
    const { receiptNo } = dataOf(call(fake, 'POST', '/sales', sale('ref-cashier'), headers))
    expect(dataOf(call(fake, 'GET', `/sales/receipts/${String(receiptNo)}/print-data`))).toMatchObject({ cashierName })
  })
})

describe('the receipt the fake prints of a sale', () => {
  const printed = (fake: SalesFake, receiptNo: unknown) => dataOf(call(fake, 'GET', `/sales/receipts/${String(receiptNo)}/print-data`))

  it('carries the cash handed over, so its change can be printed again', () => {
    const fake = createSalesFake()
    const body = { ...sale('ref-cash'), payments: [{ type: 0, amount: 3250, cash: 5000 }, { type: 2, amount: 100, cash: 100 }] }
    const { receiptNo } = dataOf(call(fake, 'POST', '/sales', body))
    expect(printed(fake, receiptNo)).toMatchObject({ cashPayment: 3250, cashTendered: 5000, cardPayment: 100 })
  })

  it('dates an uploaded offline sale when it was made, not when it arrived', () => {
    const capturedAt = '2026-12-16T13:43:49.000'
    const fake = createSalesFake({ now: () => Date.parse('2026-12-16T13:44:49.000') })
    call(fake, 'POST', '/sales/submit-offline', { ...upload('ref-made', 'O5-A'), offlineCapturedAt: capturedAt })
    const [held] = fake.book.sales
    expect(printed(fake, held.receiptNo).date).toBe(new Date(capturedAt).toISOString())
  })
})

describe('the fake service\'s one sales store', () => {
  it('reads the earlier sales first, then each recorded sale once with its lines, payments, cashier, store, outlet and device', () => {
    const fake = createSalesFake({ staffName: () => 'Demo Cashier', outletName: (businessId, outletId) => (businessId === 'demo' && outletId === '1' ? 'Demo Outlet' : null) })
    const earlier = { receiptNo: 'R-2001', journalId: 2001, date: '2026-03-01T10:15:00', cashierName: 'Tunde Bello', storeName: 'Front Store', storeId: 1, outletName: 'Harbour', deviceName: 'Till 1', customerName: 'Tolu Adeyemi', lines: [], payments: [] }
    fake.book.earlier.push(earlier)
    const token = `Bearer x.${btoa(JSON.stringify({ sub: 'demo' }))}.y`
    const body = { ...sale('ref-9'), device: { id: 'd-1', pointOfSaleId: 4, description: 'Front till' }, items: [{ itemId: 2, type: 0, quantity: 3, price: 100, percentDiscount: 10, description: 'Golden Beans' }], payments: [{ type: 0, amount: 170, cash: 200 }, { type: 2, amount: 100 }] }
    const headers = { authorization: token, businessid: 'demo', outletid: '1' }
    call(fake, 'POST', '/sales', body, headers)
    call(fake, 'POST', '/sales', body, headers)
    expect(fake.book.tillSales()).toEqual([
      earlier,
      {
        receiptNo: 'R000001',
        journalId: 1001,
        date: expect.stringMatching(/^\d{4}-\d\d-\d\dT/) as unknown,
        cashierName: 'Demo Cashier',
        storeName: 'Main Store',
        storeId: 1,
        outletName: 'Demo Outlet',
        deviceName: 'Front till',
        customerName: 'CASH CUSTOMER',
        // The catalogue's cost price and place of product 2 when it was sold.
        lines: [{ stockId: 2, productId: 2, description: 'Golden Beans', quantity: 3, unitPrice: 100, percentDiscount: 10, unitCost: 122, category: 'Beans', department: 'Household', manufacturer: 'Nestle' }],
        payments: [{ type: 0, amount: 170 }, { type: 2, amount: 100 }],
      },
    ])
  })
})
