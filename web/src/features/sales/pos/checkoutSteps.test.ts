import { renderHook, waitFor } from '@testing-library/react'
import { describe, expect, it, vi } from 'vitest'
import { ApiError } from '../../../platform/api/apiError.ts'
import { linkApprovals } from '../../../shared/approvals/index.ts'
import { discountData } from '../discounts/fakeRoutes.ts'
import { evaluateAutomaticDiscount, type AutomaticDiscountRule, type QuoteItem } from '../discounts/index.ts'
import type { SaleResult } from '../submitSale.ts'
import { automaticDiscountStep, sameLines, type DiscountStepSettings } from './automaticDiscountStep.ts'
import type { CheckoutLine } from './checkoutLine.ts'
import { couponPreview } from './couponPreview.ts'
import { afterSale, type PendingCouponStore, type PostSale } from './postSale.ts'
import { approvalsInUse, creditApproval, watchlistApproval } from './saleApprovals.ts'
import { saleDraftOf, type SaleParts } from './saleDraftOf.ts'
import { usePendingCouponUpkeep } from './usePendingCouponUpkeep.ts'

const line = (id: string, price: number, quantity: number, changes: Partial<CheckoutLine> = {}): CheckoutLine => ({
  id,
  name: `Item ${id}`,
  price,
  effectivePrice: price,
  quantity,
  ...changes,
})
const noTax = { rate: 0, mode: 0, places: 2 }
const online: DiscountStepSettings = { online: true, offlineAllowed: false, offlineWindowMinutes: 60, tax: noTax }
const rule = discountData().automaticRule as AutomaticDiscountRule
const quoting = (ruleOf: AutomaticDiscountRule | null) =>
  vi.fn((items: readonly QuoteItem[]) => Promise.resolve(ruleOf ? evaluateAutomaticDiscount(items, ruleOf) : null))

describe('the automatic discount when the checkout opens', () => {
  it('gives every line the quote’s discount at its index and says what applied', async () => {
    const quote = quoting(rule)
    const step = await automaticDiscountStep([line('a', 3000, 1), line('b', 1250, 2)], online, quote)
    expect(step).toMatchObject({ kind: 'quoted', message: '10% off above 5,000 applied.' })
    expect(step.kind === 'quoted' && step.lines.map((each) => each.discountAmount)).toEqual([300, 250])
    expect(quote.mock.calls[0][0]).toEqual([expect.objectContaining({ price: 3000, quantity: 1 }), expect.objectContaining({ price: 1250, quantity: 2 })])
  })

  it('asks with each line’s own discount in percent of its effective gross', async () => {
    const quote = quoting(rule)
    await automaticDiscountStep([line('a', 900, 2, { price: 1000, discountAmount: 180 })], online, quote)
    expect(quote.mock.calls[0][0][0]).toMatchObject({ price: 900, percentDiscount: 10 })
  })

  it('leaves the lines alone when nothing qualified, and names an unnamed rule plainly', async () => {
    const below = await automaticDiscountStep([line('a', 400, 1)], online, quoting(rule))
    expect(below).toMatchObject({ kind: 'quoted', message: null, lines: [line('a', 400, 1)] })
    const unnamed = await automaticDiscountStep([line('a', 6000, 1)], online, quoting({ ...rule, description: '' }))
    expect(unnamed).toMatchObject({ message: 'Automatic discount applied.' })
  })

  it('holds only for the lines it was asked for', () => {
    const asked = [line('a', 3000, 1), line('b', 1250, 2)]
    expect(sameLines(asked, asked.map((each) => ({ ...each })))).toBe(true)
    expect(sameLines(asked, [asked[0], { ...asked[1], quantity: 3 }])).toBe(false)
    expect(sameLines(asked, [asked[0], { ...asked[1], discountAmount: 25 }])).toBe(false)
    expect(sameLines(asked, [asked[0]])).toBe(false)
  })

  it.each([
    { case: 'offline without the outlet allowing it', settings: { online: false }, expected: { kind: 'skipped' } },
    {
      case: 'offline with no cached rule',
      settings: { online: false, offlineAllowed: true },
      cached: null,
      expected: { kind: 'refused', message: 'The automatic discount has not been cached. Connect once before completing offline sales.' },
    },
  ])('$case', async ({ settings, cached, expected }) => {
    const quote = quoting(cached === undefined ? rule : cached)
    expect(await automaticDiscountStep([line('a', 6000, 1)], { ...online, ...settings }, quote)).toEqual(expected)
    if (expected.kind === 'skipped') expect(quote).not.toHaveBeenCalled()
  })

  it.each([
    { case: 'the service’s reason', error: new Error('Promotion expired.'), message: 'Promotion expired.' },
    { case: 'no reason', error: new Error(''), message: 'Automatic discount could not be calculated.' },
  ])('stops on a failure with $case', async ({ error, message }) => {
    const step = await automaticDiscountStep([line('a', 6000, 1)], online, () => Promise.reject(error))
    expect(step).toEqual({ kind: 'refused', message })
  })

  // The network looks up while the service is down: the checkout goes on as offline.
  it.each([
    {
      case: 'a lost connection, the cached rule allowed',
      error: new ApiError({ title: 'Network error: Unable to connect to server', status: 0 }, { kind: 'network' }),
      settings: { offlineAllowed: true },
      cached: rule,
      expected: { kind: 'quoted', message: '10% off above 5,000 applied.' },
    },
    {
      case: 'a time-out, nothing cached',
      error: new ApiError({ title: 'The service did not answer in time.', status: 0 }, { kind: 'timeout' }),
      settings: { offlineAllowed: true },
      cached: null,
      expected: { kind: 'refused', message: 'The automatic discount has not been cached. Connect once before completing offline sales.' },
    },
    {
      case: 'a lost connection, the outlet not discounting offline',
      error: new ApiError({ title: 'Network error: Unable to connect to server', status: 0 }, { kind: 'network' }),
      settings: {},
      cached: rule,
      expected: { kind: 'skipped' },
    },
  ])('takes the offline path when the service does not answer: $case', async ({ error, settings, cached, expected }) => {
    const quote = vi.fn((items: readonly QuoteItem[], options: { online: boolean }) =>
      options.online ? Promise.reject(error) : Promise.resolve(cached ? evaluateAutomaticDiscount(items, cached) : null),
    )
    expect(await automaticDiscountStep([line('a', 6000, 1)], { ...online, ...settings }, quote)).toMatchObject(expected)
  })

  it('still stops when the service answered with a refusal', async () => {
    const refusal = new ApiError({ title: 'Promotion expired.', status: 400 }, { kind: 'rejected' })
    const step = await automaticDiscountStep([line('a', 6000, 1)], { ...online, offlineAllowed: true }, () => Promise.reject(refusal))
    expect(step).toEqual({ kind: 'refused', message: 'Promotion expired.' })
  })
})

describe('the approvals a sale asks for', () => {
  const cashier = { hasRole: (role: number) => role === 12, isAdmin: false }
  const roles = (...held: number[]) => ({ hasRole: (role: number) => held.includes(role), isAdmin: false })

  it.each([
    { case: 'two watched lines', lines: [line('a', 1, 1, { watched: true }), line('b', 1, 1), line('c', 1, 1, { watched: true })], rights: cashier, expected: { watchlistItems: 2 } },
    { case: 'role 120 sells them without asking', lines: [line('a', 1, 1, { watched: true })], rights: roles(120), expected: null },
    { case: 'nothing watched', lines: [line('a', 1, 1)], rights: cashier, expected: null },
  ])('watch-list: $case', ({ lines, rights, expected }) => {
    expect(watchlistApproval(lines, rights)).toEqual(expected)
  })

  const credit = {
    customer: { id: 7, name: 'Tolu Adeyemi', balance: 0, creditLimit: 5000 },
    entered: 300,
    owed: 300,
    itemCount: 2,
    payments: [{ id: 1, type: 'cash' as const, amount: 148, accountId: 1, enteredAmount: 200, changeAmount: 52 }],
  }
  it.each([
    { case: 'the outlet does not ask', authorize: false, rights: cashier, expected: null },
    { case: 'role 116 sells on credit without asking', authorize: true, rights: roles(116), expected: null },
    {
      case: 'a cashier asks, with the customer, the amounts, the lines and the other payments',
      authorize: true,
      rights: cashier,
      expected: { customer: { id: 7, name: 'Tolu Adeyemi' }, creditAmount: 300, totalAmount: 300, itemCount: 2, payments: [{ type: 'cash', amount: 148 }] },
    },
  ])('credit: $case', ({ authorize, rights, expected }) => {
    expect(creditApproval(credit, authorize, rights)).toEqual(expected)
  })

  // Owed and credit are sums of money: 0.13 left and 0.08 on credit make 0.21, not 0.21000000000000002.
  it.each([
    { entered: 0.08, owed: 0.21, creditAmount: 0.08, totalAmount: 0.21 },
    { entered: 500, owed: 300, creditAmount: 300, totalAmount: 300 },
  ])('credit of $entered against $owed owed asks for $creditAmount of $totalAmount', ({ entered, owed, creditAmount, totalAmount }) => {
    expect(creditApproval({ ...credit, entered, owed }, true, cashier)).toMatchObject({ creditAmount, totalAmount })
  })

  it('keeps only the approvals the sale still rests on', () => {
    const approved = (sessionId: string) => ({ sessionId, approvedById: '41', approvedByName: 'Ada Supervisor' })
    const all = { discount: approved('d'), watchlist: approved('w'), credit: approved('c') }
    expect(approvalsInUse(all, { lines: [line('a', 1, 1, { watched: true, discountAmount: 0.5 })], payments: [{ id: 1, type: 'credit', amount: 1, accountId: 2 }] })).toEqual(all)
    expect(approvalsInUse(all, { lines: [line('a', 1, 1)], payments: [{ id: 1, type: 'cash', amount: 1, accountId: 1 }] })).toEqual({ discount: null, watchlist: null, credit: null })
  })

  it('names the approvers and the customer’s pending coupons in the sale', () => {
    const parts: SaleParts = {
      lines: [line('a', 100, 1)],
      customer: { id: 7, name: 'Tolu Adeyemi' },
      payments: [],
      tax: noTax,
      config: {},
      recalled: null,
      profileId: 1,
      salesAgentId: null,
      deliveryInfo: null,
      coupon: null,
      notifiedCouponIds: [601, 602],
      watchlistAuthorizer: { id: '41', username: 'Ada Supervisor' },
      creditAuthorizer: null,
    }
    expect(saleDraftOf(parts)).toMatchObject({ couponNotification: { couponIds: [601, 602] }, watchlistAuthorizer: { id: '41', username: 'Ada Supervisor' }, creditAuthorizer: null })
    expect(saleDraftOf({ ...parts, notifiedCouponIds: [] }).couponNotification).toBeNull()
  })
})

describe('after the sale', () => {
  const committed = (changes: Partial<SaleResult>): PostSale['outcome'] => ({
    kind: 'committed',
    source: 'backend-confirmed',
    result: { success: true, receiptNo: 'R1', journalId: 1001, notifiedCoupons: [], availableCoupons: [], redeemedCoupons: [], ...changes } as SaleResult,
  })
  const queued: PostSale['outcome'] = { kind: 'queued', offlineReceiptNo: 'O1-AB', recoveryWarning: null, source: 'local-queue-confirmed-offline' }

  function ports(fails: { link?: string; sync?: boolean } = {}) {
    const links: unknown[][] = []
    const service = {
      linkToReference: vi.fn((id: string, referenceId: number, referenceType: number) => {
        links.push([id, referenceId, referenceType])
        return id === fails.link ? Promise.reject(new Error('Link failed')) : Promise.resolve(null)
      }),
    }
    const coupons: PendingCouponStore = {
      load: () => Promise.resolve([]),
      handleNotification: () => Promise.resolve(0),
      forCustomer: () => Promise.resolve([]),
      syncAfterSale: vi.fn(() => (fails.sync === true ? Promise.reject(new Error('Disk full')) : Promise.resolve([]))),
    }
    return { links, coupons, ports: { coupons, link: (ids: Parameters<typeof linkApprovals>[0], journal: number, type: number) => linkApprovals(ids, journal, type, service) } }
  }

  it.each([
    { case: 'a committed sale links each session once to its journal as a sale', outcome: committed({}), expected: [['disc', 1001, 0], ['watch', 1001, 0]] },
    { case: 'journal 0 links nothing', outcome: committed({ journalId: 0 }), expected: [] },
    { case: 'a queued sale links nothing', outcome: queued, expected: [] },
  ])('$case', async ({ outcome, expected }) => {
    const fake = ports()
    await afterSale({ outcome, notifiedCouponIds: [], approvalSessions: ['disc', null, 'watch', 'disc', undefined] }, fake.ports)
    expect(fake.links).toEqual(expected)
  })

  it('drops the notified and redeemed coupons and keeps the ones the sale earned', async () => {
    const fake = ports()
    const earned = { couponId: 610, customerId: 7, code: 'EARN10', value: 10 }
    await afterSale(
      { outcome: committed({ redeemedCoupons: [{ couponId: 501 }], notifiedCoupons: [602, 'x'], availableCoupons: [earned] }), notifiedCouponIds: [601], approvalSessions: [] },
      fake.ports,
    )
    expect(fake.coupons.syncAfterSale).toHaveBeenCalledWith({ removeIds: [601, 501, 602], availableCoupons: [earned] })
  })

  it('never fails the sale when a link or the coupon sync fails', async () => {
    const fake = ports({ link: 'disc', sync: true })
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const warned = vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    await expect(afterSale({ outcome: committed({}), notifiedCouponIds: [601], approvalSessions: ['disc', 'watch'] }, fake.ports)).resolves.toBeUndefined()
    expect(fake.links).toEqual([['disc', 1001, 0], ['watch', 1001, 0]])
    expect(logged).toHaveBeenCalledWith('Post-sale pending coupon sync failed:', expect.any(Error))
    logged.mockRestore()
    warned.mockRestore()
  })

  function live(state: 'connected' | 'disconnected' | 'reconnecting', catchUpFails = false) {
    const toasts: [string, string][] = []
    const updates = {
      connected: () => state === 'connected',
      restart: vi.fn(() => Promise.resolve()),
      catchUp: vi.fn(() => (catchUpFails ? Promise.reject(new Error('offline')) : Promise.resolve(3))),
      toast: (message: string, type: 'info' | 'error') => {
        toasts.push([message, type])
      },
    }
    return { updates, toasts }
  }

  it.each([
    { case: 'a live connection is left alone', state: 'connected' as const, fails: false, restarted: 0, toasts: [] },
    { case: 'a lost connection is restarted and the stock caught up', state: 'disconnected' as const, fails: false, restarted: 1, toasts: [['Inventory updated', 'info']] },
    { case: 'a failed catch-up says so', state: 'reconnecting' as const, fails: true, restarted: 1, toasts: [['Failed to refresh inventory', 'error']] },
  ])('$case', async ({ state, fails, restarted, toasts }) => {
    const fake = ports()
    const watched = live(state, fails)
    await afterSale({ outcome: queued, notifiedCouponIds: [], approvalSessions: [] }, { ...fake.ports, live: watched.updates })
    expect(watched.updates.restart).toHaveBeenCalledTimes(restarted)
    expect(watched.updates.catchUp).toHaveBeenCalledTimes(restarted)
    expect(watched.toasts).toEqual(toasts)
  })
})

describe('the pending coupons at the till', () => {
  it('loads them once when the till opens and hands each change the service announces to the store', () => {
    const listeners = new Map<string, (notification: { data?: unknown }) => void>()
    const notifications = {
      subscribe: vi.fn((type: string, callback: (notification: { data?: unknown }) => void) => {
        listeners.set(type, callback)
        return () => listeners.delete(type)
      }),
    }
    const store = { load: vi.fn(() => Promise.resolve([])), handleNotification: vi.fn(() => Promise.resolve(1)), forCustomer: vi.fn(), syncAfterSale: vi.fn() }
    const { rerender, unmount } = renderHook(() => {
      usePendingCouponUpkeep(store, notifications)
    })
    rerender()
    expect(store.load).toHaveBeenCalledTimes(1)
    const change = { data: { changeType: 'redeemed', couponIds: [601] } }
    listeners.get('coupons.changed')?.(change)
    expect(store.handleNotification).toHaveBeenCalledWith(change)
    unmount()
    expect(listeners.size).toBe(0)
  })

  it('sells on when they cannot be loaded', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const failure = new Error('Failed to fetch pending coupons: 503')
    const store = { load: () => Promise.reject(failure), handleNotification: vi.fn(), forCustomer: vi.fn(), syncAfterSale: vi.fn() }
    renderHook(() => {
      usePendingCouponUpkeep(store, { subscribe: () => () => undefined })
    })
    await waitFor(() => {
      expect(logged).toHaveBeenCalledWith('Pending coupons could not be loaded:', failure)
    })
    logged.mockRestore()
  })
})

describe('the coupon preview', () => {
  const sums = (preview: ReturnType<typeof couponPreview>) => ({
    share: preview.lines.reduce((sum, each) => sum + each.couponShare, 0),
    payable: Math.round(preview.lines.reduce((sum, each) => sum + each.payable, 0) * 100) / 100,
  })

  it('spreads 100 over 300 and 700 in proportion', () => {
    const preview = couponPreview([line('a', 300, 1), line('b', 700, 1)], 100, noTax)
    expect(preview).toEqual({
      exact: true,
      lines: [
        { name: 'Item a', couponShare: 30, discount: 30, tax: 0, payable: 270 },
        { name: 'Item b', couponShare: 70, discount: 70, tax: 0, payable: 630 },
      ],
    })
  })

  it('shows each line rounded over three equal lines, the split itself exact', () => {
    const preview = couponPreview([line('a', 100, 1), line('b', 100, 1), line('c', 100, 1)], 100, noTax)
    expect(preview.lines.map((each) => [each.couponShare, each.payable])).toEqual([[33.33, 66.67], [33.33, 66.67], [33.33, 66.67]])
    expect(preview.exact).toBe(true)
  })

  it('needs validation where four-decimal percents cannot meet the cent on large lines', () => {
    expect(couponPreview([line('a', 123456.78, 1), line('b', 98765.43, 1)], 1000.01, noTax).exact).toBe(false)
  })

  it('counts a line’s own discount and the tax added on top', () => {
    const preview = couponPreview([line('a', 500, 2, { taxable: true, discountAmount: 100 })], 96.75, { rate: 7.5, mode: 2, places: 2 })
    // 1,000 less 100 is 900, with 7.5 % tax 967.50; the coupon takes 10 % of that.
    expect(preview.lines[0]).toEqual({ name: 'Item a', couponShare: 96.75, discount: 190, tax: 60.75, payable: 870.75 })
    expect(preview.exact).toBe(true)
  })

  it('says it needs validation when the coupon is worth more than the sale', () => {
    const preview = couponPreview([line('a', 50, 1)], 60, noTax)
    expect(preview).toMatchObject({ exact: false, lines: [{ payable: 0, couponShare: 50 }] })
  })

  it('rounds the coupon on its decimal text: 100.005 counts as 100.01', () => {
    expect(sums(couponPreview([line('a', 1000, 1)], 100.005, noTax)).payable).toBe(899.99)
  })
})

