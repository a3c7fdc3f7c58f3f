import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'

// The selling side of the fake service over HTTP, as the page and the program
// reach it: a lost reply keeps the sale once, and the offline upload of a sale
// it already holds is acknowledged with the upload's own receipt number.

let service: FakeService

beforeAll(async () => {
  service = await startFakeService([])
})

afterAll(async () => {
  await service.stop()
})

const post = (path: string, body: unknown) =>
  fetch(`${service.origin}${path}`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body) })
const sale = { storeId: 1, items: [{ itemId: 2, type: 0, quantity: 1, price: 100 }], payments: [{ type: 0, amount: 100 }], uniqueReference: 'journey-sale-1' }

describe('selling through the fake service', () => {
  it('cuts the reply of a stored sale, keeps it once and acknowledges its offline upload', async () => {
    service.sales.setFault('POST /sales', { applyThenDrop: true })
    await expect(post('/sales', sale)).rejects.toThrow()
    expect(service.sales.book.sales).toHaveLength(1)

    const retried = (await (await post('/sales', sale)).json()) as { data: { receiptNo: string } }
    expect(retried.data.receiptNo).toBe(service.sales.book.sales[0].receiptNo)

    const upload = await post('/sales/submit-offline', { ...sale, offlineReceiptNo: 'O1765846800000-7QX2', isOfflineSync: true })
    expect(((await upload.json()) as { data: unknown }).data).toMatchObject({ status: 'completed', offlineReceiptNo: 'O1765846800000-7QX2' })
    expect(service.sales.book.sales).toHaveLength(1)
    expect(upload.headers.get('X-Server-Local-Time')).toMatch(/^\d{4}-\d{2}-\d{2}T/)
  })

  it('serves the catalogue as a column table with the service’s time', async () => {
    const reply = (await (await fetch(`${service.origin}/sales/retail?storeID=1&keysOnly=true`)).json()) as { data: { fields: string[]; data: unknown[][] }; timestamp: string }
    expect(reply.data.fields[0]).toBe('Id')
    expect(reply.data.data).toHaveLength(service.sales.products.length)
    expect(Number.isNaN(Date.parse(reply.timestamp))).toBe(false)
  })
})
