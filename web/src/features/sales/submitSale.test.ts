import { afterEach, describe, expect, it, vi } from 'vitest'
import { serveSalesFake } from './fakeService/serveSalesFake.ts'
import { buildSalesRequest } from './salesRequests.ts'
import { submitSale, type SaleSubmissionError } from './submitSale.ts'

const fake = serveSalesFake()
const place = { store: { id: 1 }, device: { id: 'dev-1', description: 'Till 1', pointOfSaleId: 3 } }
const saleWith = (uniqueReference: string | null) =>
  buildSalesRequest({ items: [{ itemId: 2, type: 0, quantity: 1, price: 100 }], payments: [{ type: 'cash', amount: 100 }], uniqueReference }, place)

async function failureOf(request: ReturnType<typeof saleWith>): Promise<SaleSubmissionError> {
  return submitSale(request).then(
    () => {
      throw new Error('the sale went through')
    },
    (error: unknown) => error as SaleSubmissionError,
  )
}

afterEach(() => {
  vi.useRealTimers()
  vi.restoreAllMocks()
})

describe('submitting a sale', () => {
  it('sends the request with its key and correlation id and returns the result with its defaults', async () => {
    const result = await submitSale(saleWith('key-1'))
    expect(result).toMatchObject({ success: true, receiptNo: 'R000001', journalId: 1001, hasLoyalty: false, earnedCouponCode: null, creditBalance: null, redeemedCoupons: [] })
    expect(fake().book.sales[0].uniqueReference).toBe('key-1')
    expect(fake().requests[0].body).toMatchObject({ storeId: 1, uniqueReference: 'key-1' })
    expect(fake().requests[0].headers['x-correlation-id']).toMatch(/^sale-[0-9a-f-]{36}$/)
  })

  it('a lost reply is a network failure; the retry under the same key records the sale once', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    fake().setFault('POST /sales', { applyThenDrop: true })
    const lost = await failureOf(saleWith('key-2'))
    expect(lost).toMatchObject({ isNetworkFailure: true, isServerRejection: false, isOutcomeUnknown: false, statusCode: 0 })
    const retried = await submitSale(saleWith('key-2'))
    expect(retried.receiptNo).toBe(fake().book.sales[0].receiptNo)
    expect(fake().book.sales).toHaveLength(1)
  })

  it('a connection that never reached the service is a network failure and records nothing', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    fake().setFault('POST /sales', { drop: true })
    expect(await failureOf(saleWith('key-3'))).toMatchObject({ isNetworkFailure: true, timedOut: false })
    expect(fake().book.sales).toHaveLength(0)
  })

  it('no answer within 30 s is a network failure', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] })
    fake().setFault('POST /sales', { delayMs: 31_000 })
    const pending = failureOf(saleWith('key-4'))
    await vi.advanceTimersByTimeAsync(29_999)
    let settled = false
    void pending.then(() => (settled = true))
    await vi.advanceTimersByTimeAsync(0)
    expect(settled).toBe(false)
    await vi.advanceTimersByTimeAsync(1)
    expect(await pending).toMatchObject({
      isNetworkFailure: true,
      timedOut: true,
      message: 'The service did not answer the sale within 30 seconds. Please check your connection.',
    })
  })

  it.each([
    ['the first error’s message', { errors: [{ message: 'Only 2 left of Rice' }], title: 'Stock is short', message: 'Refused' }, 'Only 2 left of Rice'],
    ['the title', { errors: ['plain text'], title: 'Stock is short', message: 'Refused' }, 'Stock is short'],
    ['the message', { errors: [], message: 'Refused' }, 'Refused'],
    ['the status', { detail: 'nothing else' }, 'Sale submission failed: 422'],
    ['the message when the title is a status word', { title: 'Unprocessable Entity', message: 'Refused' }, 'Refused'],
    ['the status when the title is only a status word', { title: 'Bad Request' }, 'Sale submission failed: 422'],
  ])('a rejection is told by %s', async (_name, body, text) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    fake().setFault('POST /sales', { status: 422, body })
    expect(await failureOf(saleWith('key-5'))).toMatchObject({ message: text, isServerRejection: true, isNetworkFailure: false, statusCode: 422 })
  })

  it.each([502, 503, 504])('%i says the outcome is unknown and asks to check the receipts', async (status) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    fake().setFault('POST /sales', { status })
    const failure = await failureOf(saleWith('key-6'))
    expect(failure).toMatchObject({ isOutcomeUnknown: true, isServerRejection: false, isNetworkFailure: false, statusCode: status })
    expect(failure.message).toContain('check the receipts before entering it again')
  })

  it('500 is a rejection', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    fake().setFault('POST /sales', { status: 500 })
    expect(await failureOf(saleWith('key-7'))).toMatchObject({ isServerRejection: true, statusCode: 500 })
  })

  it('a reply without a receipt number leaves the outcome unknown', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    fake().setFault('POST /sales', { status: 200, body: { success: true, data: { journalId: 4 } } })
    expect(await failureOf(saleWith('key-8'))).toMatchObject({ isOutcomeUnknown: true })
  })
})
