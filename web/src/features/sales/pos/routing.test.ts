import { describe, expect, it, vi } from 'vitest'
import { SaleSubmissionError, type SaleResult } from '../submitSale.ts'
import { submitCouponSale } from './couponSale.ts'
import { chooseRoute, offlineCaptureAllowed, routeSale, type RoutingFacts, type RoutingPorts } from './saleRouting.ts'

const result = { success: true, receiptNo: 'R000001' } as SaleResult
const networkFailure = new SaleSubmissionError('Network error', 'network', 0)
const rejection = new SaleSubmissionError('Insufficient stock for Rice', 'rejected', 400)

function ports(submit: () => Promise<SaleResult>, refusal: string | null = null) {
  return {
    submit: vi.fn(submit),
    submitCoupon: vi.fn((request: unknown, online: boolean) => submitCouponSale(request, online, submit)),
    offlineRefusal: vi.fn(() => Promise.resolve(refusal)),
    queue: vi.fn(() => Promise.resolve({ offlineReceiptNo: 'O1700000000000-AB12', recoveryWarning: null })),
    syncInBackground: vi.fn(),
  } satisfies RoutingPorts<unknown>
}

const facts = (changes: Partial<RoutingFacts>): RoutingFacts => ({ hasCoupon: false, asyncSales: false, online: true, offlineCaptureAllowed: true, ...changes })

describe('the routing table', () => {
  it.each([
    { facts: { hasCoupon: true, asyncSales: true, online: false }, route: 'coupon' },
    { facts: { asyncSales: true }, route: 'async' },
    { facts: { asyncSales: true, online: false }, route: 'async' },
    { facts: { asyncSales: true, online: false, offlineCaptureAllowed: false }, route: 'unavailable' },
    { facts: {}, route: 'online' },
    { facts: { offlineCaptureAllowed: false }, route: 'online' },
    { facts: { online: false }, route: 'offline' },
    { facts: { online: false, offlineCaptureAllowed: false }, route: 'unavailable' },
  ])('$facts → $route', ({ facts: changes, route }) => {
    expect(chooseRoute(facts(changes))).toBe(route)
  })

  it.each([
    { mode: 2, native: false, allowed: true },
    { mode: 1, native: true, allowed: true },
    { mode: 1, native: false, allowed: false },
    { mode: undefined, native: true, allowed: true },
    { mode: 0, native: true, allowed: false },
  ])('offline sales mode $mode in a native shell $native: captured $allowed', ({ mode, native, allowed }) => {
    expect(offlineCaptureAllowed(mode, native)).toBe(allowed)
  })
})

describe('routing a sale', () => {
  it('online: sent once and committed', async () => {
    const port = ports(() => Promise.resolve(result))
    expect(await routeSale({}, facts({}), port)).toEqual({ kind: 'committed', result, source: 'backend-confirmed' })
    expect(port.queue).not.toHaveBeenCalled()
  })

  it('online with a network failure: validated for offline and queued', async () => {
    const port = ports(() => Promise.reject(networkFailure))
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    expect(await routeSale({}, facts({}), port)).toMatchObject({ kind: 'queued', offlineReceiptNo: 'O1700000000000-AB12', source: 'local-queue-confirmed-offline' })
    expect(port.offlineRefusal).toHaveBeenCalledWith('Offline')
  })

  it.each([
    { case: 'a network failure where the outlet keeps nothing offline: unconfirmed', error: networkFailure, allowed: false, refused: { message: 'Network error', unconfirmed: true } },
    { case: 'a rejection is never captured', error: rejection, allowed: true, refused: { message: 'Insufficient stock for Rice', answered: true } },
    { case: 'a failure without words', error: new Error(''), allowed: true, refused: { message: 'Sale submission failed. Please check your connection and try again.' } },
  ])('online: $case', async ({ error, allowed, refused }) => {
    const port = ports(() => Promise.reject(error))
    expect(await routeSale({}, facts({ offlineCaptureAllowed: allowed }), port)).toEqual({ kind: 'refused', ...refused })
    expect(port.queue).not.toHaveBeenCalled()
  })

  it('async: validated with its label, queued, and uploaded in the background when online', async () => {
    const port = ports(() => Promise.resolve(result))
    expect(await routeSale({}, facts({ asyncSales: true }), port)).toMatchObject({ kind: 'queued', source: 'local-queue-confirmed-async' })
    expect(port.offlineRefusal).toHaveBeenCalledWith('Async')
    expect(port.submit).not.toHaveBeenCalled()
    expect(port.syncInBackground).toHaveBeenCalledOnce()
  })

  it('offline: refused by the offline validation keeps nothing', async () => {
    const port = ports(() => Promise.resolve(result), 'Offline sales unavailable. Connect to the internet to revalidate sales.')
    expect(await routeSale({}, facts({ online: false }), port)).toEqual({ kind: 'refused', message: 'Offline sales unavailable. Connect to the internet to revalidate sales.' })
    expect(port.queue).not.toHaveBeenCalled()
  })

  it('offline where the outlet keeps nothing offline', async () => {
    expect(await routeSale({}, facts({ online: false, offlineCaptureAllowed: false }), ports(() => Promise.resolve(result)))).toEqual({
      kind: 'refused',
      message: 'You are offline. Sales cannot be processed without an internet connection.',
    })
  })

  it.each([
    { case: 'offline', online: false, submit: () => Promise.resolve(result), refused: { message: 'Coupon sales require an internet connection. Connect and try again.' } },
    {
      case: 'a network failure (unconfirmed)',
      online: true,
      submit: () => Promise.reject(networkFailure),
      refused: { message: 'Coupon sale could not be completed. Check your internet connection and try again.', unconfirmed: true },
    },
    { case: 'a rejection', online: true, submit: () => Promise.reject(new SaleSubmissionError('Coupon already redeemed', 'rejected', 400)), refused: { message: 'Coupon already redeemed', answered: true } },
  ])('a coupon sale refused on $case is never queued', async ({ online, submit, refused }) => {
    const port = ports(submit)
    expect(await routeSale({}, facts({ hasCoupon: true, online, asyncSales: true }), port)).toEqual({ kind: 'refused', ...refused })
    expect(port.queue).not.toHaveBeenCalled()
  })

  it('a coupon sale online is committed', async () => {
    expect(await routeSale({}, facts({ hasCoupon: true }), ports(() => Promise.resolve(result)))).toMatchObject({ kind: 'committed' })
  })
})
