import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { serveSalesFake } from './fakeService/serveSalesFake.ts'
import { submitInvoice } from './invoices.ts'
import { LayawayClient } from '../../shared/layaways/layawayClient.ts'
import { DeviceService } from '../../platform/storage/deviceService.ts'
import { SalesService } from './salesService.ts'
import { forgetCurrentStore, setCurrentStore } from './selections.ts'
import * as SalesReads from './salesReads.ts'
import { fetchStores } from '../../shared/stores/storeList.ts'
import { buildSalesRequest } from './salesRequests.ts'
import { submitSale } from './submitSale.ts'

const fake = serveSalesFake()
const store = { id: 1 }

beforeEach(() => {
  BusinessContext.setCurrentTenant('acme')
  BusinessContext.setCurrentOutletId(1)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})

afterEach(() => {
  vi.restoreAllMocks()
  BusinessContext.clearCurrentState()
})

describe('sales reads', () => {
  it('lists the selling stores, and names the status of a refusal', async () => {
    expect((await fetchStores()).map((shop) => shop.description)).toEqual(['Main Store', 'Front Shop'])
    fake().setFault('GET /stores/shops', { status: 500 })
    await expect(fetchStores()).rejects.toThrow('Failed to fetch stores: 500')
  })

  it('finds a committed sale’s receipt and print data; an unknown receipt has none', async () => {
    const request = buildSalesRequest(
      { items: [{ itemId: 2, quantity: 1, price: 100 }], payments: [{ type: 'cash', amount: 100 }], deliveryInfo: { name: 'Ada', address: '1 Marina' }, uniqueReference: 'k1' },
      { store, device: { id: 'dev-1', pointOfSaleId: 3 } },
    )
    const { receiptNo } = await submitSale(request)
    expect((await SalesReads.searchReceipts(receiptNo)).map((receipt) => receipt.receiptNo)).toEqual([receiptNo])
    expect(await SalesReads.getReceiptPrintData(receiptNo)).toMatchObject({ receiptNo, uniqueReference: 'k1' })
    expect(await SalesReads.getWaybillPrintData(receiptNo)).toMatchObject({ deliveryInfo: { name: 'Ada', address: '1 Marina' } })
    expect(await SalesReads.getReceiptPrintData('R999999')).toBeNull()
    fake().setFault('GET /sales/receipts/:receiptNo/print-data', { status: 500 })
    await expect(SalesReads.getReceiptPrintData(receiptNo)).rejects.toThrow('Failed to get receipt print data: 500')
  })

  it('tells a missing invoice apart from a failure', async () => {
    await expect(SalesReads.fetchInvoiceByCode('PS9999', 1)).rejects.toThrow('The invoice number entered does not exist or has already been completed.')
    fake().setFault('GET /sales/invoices/:code', { status: 503 })
    await expect(SalesReads.fetchInvoiceByCode('PS9999', 1)).rejects.toThrow('Failed to retrieve invoice: 503')
  })
})

describe('the service’s sale', () => {
  const draft = { items: [{ itemId: 2, quantity: 1, price: 100 }], payments: [{ type: 'cash', amount: 100 }], uniqueReference: 'k2' }

  afterEach(async () => {
    forgetCurrentStore()
    await DeviceService.clearDeviceInfo()
  })

  it('sells from the current store on the registered device', async () => {
    setCurrentStore({ id: 2, description: 'Front Shop' })
    await DeviceService.saveDeviceInfo({ id: 'dev-9', description: 'Till 9', pointOfSaleId: 5 })
    expect(await SalesService.submitSale(draft)).toMatchObject({ receiptNo: 'R000001' })
    expect(fake().book.sales[0].request).toMatchObject({ storeId: 2, device: { id: 'dev-9', pointOfSaleId: 5, description: 'Till 9' } })
  })

  it('refuses to sell on a device that is not registered', async () => {
    setCurrentStore({ id: 2 })
    await expect(SalesService.submitSale(draft)).rejects.toThrow('Device not registered. Please complete device registration first.')
    expect(fake().book.sales).toHaveLength(0)
  })
})

describe('sales agents', () => {
  it('keeps the loaded list for the outlet and falls back to it when the service cannot be reached', async () => {
    const agents = await SalesReads.fetchSalesAgents()
    expect(JSON.parse(localStorage.getItem('quillmar-sales-agents:acme:1') ?? '[]')).toEqual(agents)
    fake().setFault('GET /sales/agents', { drop: true })
    expect(await SalesReads.fetchSalesAgents()).toEqual(agents)
  })

  it.each([
    ['the service cannot be reached and nothing is kept', { drop: true }, 'Connect to load staff before selecting a sales agent.'],
    ['the service refuses', { status: 500 }, 'Unable to load sales agents. Please retry.'],
    ['the reply is not a list', { status: 200, body: { success: true, data: { agents: [] } } }, 'Unable to load sales agents. Please retry.'],
  ])('fails when %s', async (_name, fault, text) => {
    fake().setFault('GET /sales/agents', fault)
    await expect(SalesReads.fetchSalesAgents()).rejects.toThrow(text)
  })
})

describe('documents', () => {
  it('saves a pre-sale and names the kind and status of a refusal', async () => {
    const items = [{ itemId: 2, quantity: 1, price: 100 }]
    expect(await submitInvoice({ items }, 'PreSales', store, { idempotencyKey: 'doc-1' })).toMatchObject({ success: true, code: 'PS0001' })
    fake().setFault('POST /sales/proforma', { status: 400, body: { message: 'Customer is required' } })
    await expect(submitInvoice({ items }, 'Proforma', store, { idempotencyKey: 'doc-2' })).rejects.toThrow('Proforma submission failed: 400 - Customer is required')
    fake().setFault('POST /sales/proforma', { status: 400, body: { title: 'Bad request' } })
    await expect(submitInvoice({ items }, 'Proforma', store, { idempotencyKey: 'doc-3' })).rejects.toThrow(/^Proforma submission failed: 400$/)
  })

  it('saves a layaway once per reference, updates it, and says when one is missing', async () => {
    const body = { customerName: 'Ada', storeId: 1, amount: 300, items: [{ itemId: 2 }], uniqueReference: 'lay-1' }
    const saved = await LayawayClient.save(body)
    expect(await LayawayClient.save(body)).toEqual(saved)
    expect(await LayawayClient.save({ ...body, amount: 350, layawayId: Number(saved.id) })).toEqual(saved)
    expect(await LayawayClient.getById(String(saved.id))).toMatchObject({ amount: 350, code: 'LY0001' })
    expect(fake().requests.map((request) => `${request.method} ${request.path}?source=${request.query.source}`).slice(0, 3)).toEqual([
      'POST /layaways?source=0',
      'POST /layaways?source=0',
      'PUT /layaways/1?source=0',
    ])
    await LayawayClient.delete(String(saved.id))
    await expect(LayawayClient.getById(String(saved.id))).rejects.toThrow('Layaway not found.')
  })

  it('a layaway whose reply was lost is kept once when saved again under its reference', async () => {
    const body = { customerName: 'Ada', storeId: 1, amount: 300, items: [{ itemId: 2 }], uniqueReference: 'lay-2' }
    fake().setFault('POST /layaways', { applyThenDrop: true })
    await expect(LayawayClient.save(body)).rejects.toMatchObject({ status: 0 })
    expect(await LayawayClient.save(body)).toEqual({ code: 'LY0001', id: 1 })
    expect(fake().documents.layaways).toHaveLength(1)
  })
})
