import { act, renderHook } from '@testing-library/react'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { ConnectionMonitor } from '../../../platform/connection/connectionMonitor.ts'
import { DeviceService } from '../../../platform/storage/deviceService.ts'
import { OfflineSalesQueue } from '../../../shared/offlineSales/offlineSalesQueue.ts'
import { serveSalesFake } from '../fakeService/serveSalesFake.ts'
import { setCurrentStore } from '../selections.ts'
import { dropSaleAttempt } from './saleAttempt.ts'
import { useSaleCompletion, type CompletionRequest } from './useSaleCompletion.ts'

// A sale whose reply is lost, retried at once while the till reads itself
// offline and again once it is online: the service holds one sale.

const fake = serveSalesFake()
const CartKey = 'sales_cart_items'
const OfflineText = 'You are offline. Sales cannot be processed without an internet connection.'

const lines = [{ id: 2, itemId: 2, type: 0, name: 'Rice', quantity: 1, price: 100 }]
const payments: CompletionRequest['parts']['payments'] = [{ id: 1, type: 'cash', amount: 100, accountId: 1 }]

function requestWith(config: Record<string, unknown>): CompletionRequest {
  return {
    cartKey: CartKey,
    facts: {
      printWaybill: false,
      recipientName: '',
      recipientAddress: '',
      lineCount: 1,
      requireCustomer: false,
      customerId: null,
      salesAgentEnabled: false,
      salesAgentEnforced: false,
      salesAgentChosen: false,
      documentRecalled: false,
      outstanding: 0,
      asyncSales: false,
      hasCreditPayment: false,
      allowCreditInAsyncSales: true,
    },
    parts: {
      lines,
      customer: null,
      payments,
      tax: { mode: 0, rate: 0, places: 2 },
      config: { defaultReceipt: 0, ...config },
      recalled: null,
      profileId: 1,
      salesAgentId: null,
      deliveryInfo: null,
      coupon: null,
    },
    approvalSessions: [],
    totals: { total: 100, finalTotal: 100, outstanding: 0 } as unknown as CompletionRequest['totals'],
    receiptFormat: 'thermal',
    money: (amount) => `₦${String(amount)}`,
  }
}

let online = true

beforeEach(() => {
  sessionStorage.clear()
  dropSaleAttempt(CartKey)
  online = true
  setCurrentStore({ id: 1, name: 'Main' })
  vi.spyOn(DeviceService, 'getDeviceInfo').mockResolvedValue({ id: 'dev-1', description: 'Till 1', pointOfSaleId: 3 })
  vi.spyOn(ConnectionMonitor, 'getStatus').mockImplementation(() => online)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
})

afterEach(() => {
  vi.restoreAllMocks()
})

const references = () => fake().requests.filter((request) => request.route === 'POST /sales').map((request) => (request.body as { uniqueReference: string }).uniqueReference)

describe('a sale whose reply is lost, retried while the till reads itself offline', () => {
  it('keeps its key through "You are offline…" and records one sale once online', async () => {
    const { result } = renderHook(() => useSaleCompletion())
    fake().setFault('POST /sales', { applyThenDrop: true })
    const request = requestWith({})

    const lost = await act(() => result.current.complete(request))
    expect(lost.ok).toBe(false)
    expect(result.current.unconfirmed).toBe(true)
    expect(fake().book.sales).toHaveLength(1)

    // The lost reply marked the till offline: the retry meets the till's own refusal.
    online = false
    expect(await act(() => result.current.complete(request))).toEqual({ ok: false, message: OfflineText })
    expect(result.current.unconfirmed).toBe(true)
    // Pressed again while still offline: the key still holds.
    expect(await act(() => result.current.complete(request))).toEqual({ ok: false, message: OfflineText })

    online = true
    expect(await act(() => result.current.complete(request))).toEqual({ ok: true })
    expect(fake().book.sales).toHaveLength(1)
    const sent = references()
    expect(sent).toHaveLength(2)
    expect(new Set(sent).size).toBe(1)
    expect(result.current.completion?.outcome.kind).toBe('committed')
    expect(result.current.unconfirmed).toBe(false)
  })

  it('queues that same sale under its key where the outlet keeps sales on the device', async () => {
    const { result } = renderHook(() => useSaleCompletion())
    // A gateway's failure says nothing of the sale, and such a sale is not kept on the device.
    fake().setFault('POST /sales', { status: 502 })
    const request = requestWith({ offlineSalesMode: 2 })
    await act(() => result.current.complete(request))
    expect(result.current.unconfirmed).toBe(true)
    const [first] = references()

    online = false
    const queueSale = vi.spyOn(OfflineSalesQueue, 'queueSale').mockImplementation((payload) =>
      Promise.resolve({ offlineReceiptNo: 'O1-AB', requestPayload: payload } as Awaited<ReturnType<typeof OfflineSalesQueue.queueSale>>),
    )
    expect(await act(() => result.current.complete(request))).toEqual({ ok: true })
    expect(queueSale).toHaveBeenCalledOnce()
    expect(queueSale.mock.calls[0][0]).toMatchObject({ uniqueReference: first })
    expect(result.current.completion?.outcome).toMatchObject({ kind: 'queued', offlineReceiptNo: 'O1-AB' })
  })

  it('a refusal of the service\'s own ends the key; the next press is a new sale', async () => {
    const { result } = renderHook(() => useSaleCompletion())
    fake().setFault('POST /sales', { status: 400, body: { title: 'Stock is short', errors: [{ message: 'Only 0 left' }] } })
    const request = requestWith({})
    const refused = await act(() => result.current.complete(request))
    expect(refused.ok).toBe(false)
    expect(result.current.unconfirmed).toBe(false)
    expect(await act(() => result.current.complete(request))).toEqual({ ok: true })
    const sent = references()
    expect(sent).toHaveLength(2)
    expect(sent[0]).not.toBe(sent[1])
  })

  it('a fresh sale refused by the till before it went out keeps no key', async () => {
    const { result } = renderHook(() => useSaleCompletion())
    online = false
    expect(await act(() => result.current.complete(requestWith({})))).toEqual({ ok: false, message: OfflineText })
    expect(result.current.unconfirmed).toBe(false)
    expect(sessionStorage.getItem(`quillmar:idempotency-attempt:unresolved-tenant:sale:${CartKey}`)).toBeNull()
  })
})
