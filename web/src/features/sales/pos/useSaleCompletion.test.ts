import { act, renderHook } from '@testing-library/react'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { ConnectionMonitor } from '../../../platform/connection/connectionMonitor.ts'
import { DeviceService } from '../../../platform/storage/deviceService.ts'
import { clearAttemptKey } from '../../../shared/attemptKeys/index.ts'
import { OfflineSalesQueue } from '../../../shared/offlineSales/offlineSalesQueue.ts'
import { fakeRecoveryFiles, freshDatabase, makeQueue, testPage } from '../../../shared/offlineSales/testQueue.ts'
import { serveSalesFake } from '../fakeService/serveSalesFake.ts'
import { setCurrentStore } from '../selections.ts'
import { useSaleCompletion, type CompletionRequest, type Till } from './useSaleCompletion.ts'

// The till's sale on the write road: one sale however often its reply is
// lost, retried or handed to the device's queue, and a changed sale only
// after "Start again".

const fake = serveSalesFake()
const CartKey = 'sales_cart_items'
const OfflineText = 'You are offline. Sales cannot be processed without an internet connection.'
const CartChangedText =
  'The cart changed after a sale that got no answer. This was sent without an answer and may already be recorded. Retry it unchanged, or start again to send a changed one.'

const lines = [{ id: 2, itemId: 2, type: 0, name: 'Rice', quantity: 1, price: 100 }]
const payments: CompletionRequest['parts']['payments'] = [{ id: 1, type: 'cash', amount: 100, accountId: 1 }]

function request(parts: Partial<CompletionRequest['parts']> = {}): CompletionRequest {
  return {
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
      config: {},
      recalled: null,
      profileId: 1,
      salesAgentId: null,
      deliveryInfo: null,
      coupon: null,
      ...parts,
    },
    approvalSessions: [],
    totals: { total: 100, finalTotal: 100, outstanding: 0 } as unknown as CompletionRequest['totals'],
    money: (amount) => `₦${String(amount)}`,
  }
}

let online = true

// The till, whose outlet settings may change while it sells.
function till(config: Record<string, unknown> = {}) {
  const props: { till: Till } = { till: { cartKey: CartKey, config: { defaultReceipt: 0, ...config }, receiptFormat: 'thermal' } }
  const hook = renderHook(({ till }: { till: Till }) => useSaleCompletion(till), { initialProps: props })
  return {
    result: hook.result,
    settings: (changes: Record<string, unknown>) => {
      hook.rerender({ till: { ...props.till, config: { ...props.till.config, ...changes } } })
    },
  }
}

beforeEach(() => {
  sessionStorage.clear()
  clearAttemptKey('sale', CartKey)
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

const sentAs = (route: string) => fake().requests.filter((request) => request.route === route).map((request) => request.body as { uniqueReference: string; items: unknown[] })
const references = () => sentAs('POST /sales').map((body) => body.uniqueReference)

// The device's queue over the test database, uploading to the fake service.
async function deviceQueue() {
  await freshDatabase()
  const page = testPage()
  const { queue } = makeQueue(page, fakeRecoveryFiles().bridge, { connection: { subscribe: () => () => undefined, getStatus: () => online } })
  vi.spyOn(OfflineSalesQueue, 'queueSale').mockImplementation((payload, meta) => queue.queueSale(payload, meta))
  return queue
}

describe('a sale whose reply is lost after the service applied it', () => {
  it('is held under its key; Retry sends exactly it again and the service holds one sale', async () => {
    const { result } = till()
    fake().setFault('POST /sales', { applyThenDrop: true })
    expect(await act(() => result.current.complete(request()))).toEqual({ ok: false, message: null })
    expect(result.current.write.phase).toBe('unconfirmed')

    expect(await act(() => result.current.retry())).toEqual({ ok: true })
    expect(fake().book.sales).toHaveLength(1)
    const [first, again] = sentAs('POST /sales')
    expect(again).toEqual(first)
    expect(result.current.completion?.outcome.kind).toBe('committed')
    expect(result.current.write.phase).toBe('open')
  })

  it('keeps its key through the till\'s own "You are offline…" and records one sale once online', async () => {
    const { result } = till()
    fake().setFault('POST /sales', { applyThenDrop: true })
    await act(() => result.current.complete(request()))

    online = false
    for (const press of [() => result.current.retry(), () => result.current.complete(request())]) {
      expect(await act(press)).toEqual({ ok: false, message: OfflineText })
      expect(result.current.write.phase).toBe('unconfirmed')
    }

    online = true
    expect(await act(() => result.current.retry())).toEqual({ ok: true })
    expect(fake().book.sales).toHaveLength(1)
    expect(new Set(references()).size).toBe(1)
  })

  // Handed to the device's queue: at once where the outlet keeps sales on the
  // device, or on a Retry while offline once the refreshed settings allow it.
  it.each([
    { case: 'the route queues it at once', first: { offlineSalesMode: 2 }, then: null },
    { case: 'Retry while offline, the settings now keeping sales on the device', first: { offlineSalesMode: 0 }, then: { offlineSalesMode: 2 } },
  ])('is queued under its first key and uploaded once: $case', async ({ first, then }) => {
    const queue = await deviceQueue()
    const { result, settings } = till(first)
    fake().setFault('POST /sales', { applyThenDrop: true })
    let answer = await act(() => result.current.complete(request()))
    if (then !== null) {
      expect(result.current.write.phase).toBe('unconfirmed')
      settings(then)
      online = false
      answer = await act(() => result.current.retry())
    }
    expect(answer).toEqual({ ok: true })
    expect(result.current.completion?.outcome.kind).toBe('queued')
    const [key] = references()
    expect((await queue.getAllSales()).map((record) => record.requestPayload.uniqueReference)).toEqual([key])

    online = true
    await queue.syncAll()
    await queue.syncAll()
    expect(sentAs('POST /sales/submit-offline/batch').flatMap((batch) => (batch as unknown as { sales: { uniqueReference: string }[] }).sales.map((sale) => sale.uniqueReference))).toEqual([key])
    expect(await queue.getAllSales()).toEqual([])
    expect(fake().book.sales).toHaveLength(1)
  })
})

describe('a sale held after no answer, then changed', () => {
  it.each([
    { case: 'a line more', changed: { lines: [...lines, { id: 3, itemId: 3, type: 0, name: 'Beans', quantity: 1, price: 50 }] } },
    { case: 'a delivery added', changed: { deliveryInfo: { name: 'Ada', address: '1 Road', phone: '', email: '' } } },
    { case: 'another sales agent', changed: { salesAgentId: 9, config: { enableSalesAgent: true } } },
  ])('is locked ($case) until "Start again", which sends it under a new key', async ({ changed }) => {
    const { result } = till()
    fake().setFault('POST /sales', { applyThenDrop: true })
    await act(() => result.current.complete(request()))

    expect(await act(() => result.current.complete(request(changed)))).toEqual({ ok: false, message: CartChangedText })
    expect(references()).toHaveLength(1)
    expect(result.current.write.phase).toBe('unconfirmed')

    act(() => {
      result.current.write.startAgain()
    })
    expect(await act(() => result.current.complete(request(changed)))).toEqual({ ok: true })
    const [first, next] = references()
    expect(next).not.toBe(first)
    expect(fake().book.sales).toHaveLength(2)
  })
})

describe('a sale that ends its key, or keeps none', () => {
  it('a refusal of the service\'s own ends the key; the next press is a new sale', async () => {
    const { result } = till()
    fake().setFault('POST /sales', { status: 400, body: { title: 'Stock is short', errors: [{ message: 'Only 0 left' }] } })
    expect(await act(() => result.current.complete(request()))).toEqual({ ok: false, message: 'Only 0 left' })
    expect(result.current.write.phase).toBe('open')
    expect(await act(() => result.current.complete(request()))).toEqual({ ok: true })
    const [first, next] = references()
    expect(next).not.toBe(first)
  })

  it('a fresh sale refused by the till before it went out keeps no key', async () => {
    const { result } = till()
    online = false
    expect(await act(() => result.current.complete(request()))).toEqual({ ok: false, message: OfflineText })
    expect(result.current.write.phase).toBe('open')
    expect(sessionStorage.getItem(`quillmar:idempotency-attempt:unresolved-tenant:sale:${CartKey}`)).toBeNull()
  })

  it('is not sent when its key cannot be stored and read back', async () => {
    const { result } = till()
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('quota')
    })
    expect(await act(() => result.current.complete(request()))).toEqual({
      ok: false,
      message: 'The sale retry key could not be saved. Reload the page and try again before submitting this sale.',
    })
    expect(references()).toEqual([])
  })

  // What the device's storage says is told in plain words, never the engine's.
  it.each([
    { case: 'the engine\'s own failure', failure: new DOMException('Key already exists in the object store.', 'ConstraintError'), text: 'Sale failed: Sale submission failed. Please check your connection and try again.' },
    { case: 'a fault of the page', failure: new TypeError("Cannot read properties of undefined (reading 'id')"), text: 'Sale failed: Sale submission failed. Please check your connection and try again.' },
    {
      case: 'the queue\'s own words',
      failure: new Error('Business, outlet and device identity are required to safely save an offline sale.'),
      text: 'Sale failed: Business, outlet and device identity are required to safely save an offline sale.',
    },
  ])('a sale the device could not keep says so: $case', async ({ failure, text }) => {
    const { result } = till({ offlineSalesMode: 2 })
    online = false
    vi.spyOn(OfflineSalesQueue, 'queueSale').mockRejectedValue(failure)
    expect(await act(() => result.current.complete(request()))).toEqual({ ok: false, message: text })
    expect(result.current.write.phase).toBe('open')
  })
})

describe('the loyalty lines of a sale the device keeps', () => {
  const loyalty = { offlineSalesMode: 2, enableLoyalty: true, loyaltyPointValue: 10, loyaltyThreshold: 500 }
  const member = { id: 18, name: 'Amaka Obi', loyaltyBalance: 120 }
  it.each([
    {
      case: 'a member earns the total over the point value',
      config: loyalty,
      customer: member,
      expected: { hasLoyalty: true, pointsEarned: 10, pointsBalance: 12, pointsThreshold: 50, balanceSource: 'client' },
    },
    { case: 'the cash customer earns nothing', config: loyalty, customer: null, expected: null },
    { case: 'the outlet runs no loyalty', config: { ...loyalty, enableLoyalty: false }, customer: member, expected: null },
    { case: 'a point value of 0', config: { ...loyalty, loyaltyPointValue: 0 }, customer: member, expected: null },
  ])('$case', async ({ config, customer, expected }) => {
    await deviceQueue()
    const { result } = till(config)
    online = false
    expect(await act(() => result.current.complete(request({ config, customer })))).toEqual({ ok: true })
    expect(result.current.completion?.outcome.kind).toBe('queued')
    expect(result.current.completion?.receipt.totals.loyalty ?? null).toEqual(expected)
  })

  it('leaves a held sale the same sale when only the customer’s points changed since', async () => {
    const { result } = till(loyalty)
    fake().setFault('POST /sales', { applyThenDrop: true })
    await act(() => result.current.complete(request({ config: loyalty, customer: member })))
    expect(result.current.write.phase).toBe('unconfirmed')
    expect(await act(() => result.current.complete(request({ config: loyalty, customer: { ...member, loyaltyBalance: 130 } })))).toEqual({ ok: true })
    expect(fake().book.sales).toHaveLength(1)
  })
})
