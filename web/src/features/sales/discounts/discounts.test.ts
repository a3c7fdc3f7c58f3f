import { describe, expect, it } from 'vitest'
import { http, HttpResponse } from 'msw'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { evaluateAutomaticDiscount, type AutomaticDiscountRule } from './automaticDiscount.ts'
import { checkoutAutomaticDiscount } from './checkoutDiscount.ts'
import { couponRefusal } from './couponCheck.ts'
import { createDiscountService, type ValidatedCoupon } from './discountService.ts'
import { discountData, discountRoutes } from './fakeRoutes.ts'
import { createRuleCache, type RuleCachePorts, type RuleScope } from './ruleCache.ts'

serveFakeService()

const rule = (change: Partial<AutomaticDiscountRule>): AutomaticDiscountRule => ({
  promoId: 31,
  description: 'Promo',
  discountMode: 0,
  discountType: 0,
  discount: 10,
  threshold: 0,
  minimumPrice: 0,
  expiresAt: '2099-01-01T00:00:00',
  ...change,
})
const line = (price: number, quantity = 1, percentDiscount = 0) => ({ price, quantity, percentDiscount })

describe('the automatic discount evaluated offline', () => {
  it.each([
    {
      name: 'whole cart, 10 % above 5,000: 3,000 + 2,500 get 10 % each, 550 in all',
      items: [line(3000), line(2500)],
      rule: rule({ threshold: 5000 }),
      percents: [10, 10],
      amounts: [300, 250],
      total: 550,
    },
    {
      name: 'whole cart, fixed 500 with minimum price 1,000: base 2,000, both lines 25 %, 600 in all',
      items: [line(2000), line(400)],
      rule: rule({ discountType: 1, discount: 500, minimumPrice: 1000 }),
      percents: [25, 25],
      amounts: [500, 100],
      total: 600,
    },
    {
      name: 'whole cart below its threshold: nothing applies',
      items: [line(3000), line(1999)],
      rule: rule({ threshold: 5000 }),
      percents: [0, 0],
      amounts: [0, 0],
      total: 0,
    },
    {
      name: 'qualifying lines above 1,000: a line of net 999 keeps its own 5 %',
      items: [line(1000, 1, 0.1), line(1500)],
      rule: rule({ discountMode: 1, threshold: 1000, discountType: 1, discount: 150 }),
      percents: [0.1, 10],
      amounts: [1, 150],
      total: 151,
    },
    {
      name: 'each qualifying item, fixed 50 above 100 on 200 × 3: 50 × 3 × 100 / 600 = 25 %',
      items: [line(200, 3)],
      rule: rule({ discountMode: 2, threshold: 100, discountType: 1, discount: 50 }),
      percents: [25],
      amounts: [150],
      total: 150,
    },
    {
      name: 'a fixed amount above the base is capped at 100 %',
      items: [line(300)],
      rule: rule({ discountType: 1, discount: 500 }),
      percents: [100],
      amounts: [300],
      total: 300,
    },
  ])('$name', ({ items, rule: given, percents, amounts, total }) => {
    const quote = evaluateAutomaticDiscount(items, given)
    expect(quote.items.map((item) => item.percentDiscount)).toEqual(percents)
    expect(quote.items.map((item) => item.discountAmount)).toEqual(amounts)
    expect(quote.discountAmount).toBe(total)
    expect(quote.applied).toBe(total > 0 && percents.some((value, index) => value !== items[index].percentDiscount))
  })

  it.each([
    { places: 0, name: 'a currency without decimals rounds to whole units', amounts: [333, 333, 333], total: 999 },
    { places: 3, name: 'a currency with 3 decimals keeps three', amounts: [333.333, 333.333, 333.333], total: 999.999 },
    { places: 2, name: 'two decimals by default', amounts: [333.33, 333.33, 333.33], total: 999.99 },
  ])('$name', ({ places, amounts, total }) => {
    const quote = evaluateAutomaticDiscount([line(1000), line(1000), line(1000)], rule({ discountType: 1, discount: 1000 }), places)
    expect(quote.items.map((item) => item.discountAmount)).toEqual(amounts)
    expect(quote.discountAmount).toBe(total)
  })

  it('keeps the starting percent, the rule and its promotion on the quote', () => {
    const quote = evaluateAutomaticDiscount([line(6000, 1, 5)], rule({ threshold: 5000 }))
    expect(quote).toMatchObject({ applied: true, promoId: 31, description: 'Promo', items: [{ index: 0, percentDiscount: 10, discountAmount: 600, originalPercentDiscount: 5 }] })
    expect(evaluateAutomaticDiscount([line(10)], rule({ threshold: 5000 }))).toMatchObject({ applied: false, promoId: null, description: null })
  })

  it('refuses a mode it does not know', () => {
    expect(() => evaluateAutomaticDiscount([line(10)], rule({ discountMode: 7 }))).toThrow('The cached automatic discount mode is not supported.')
  })
})

function memoryCache(scope: RuleScope = { businessId: 'shop', outletId: '1' }) {
  let stored: unknown = null
  const place = { scope }
  const ports: RuleCachePorts = {
    read: () => Promise.resolve(stored),
    write: (value) => {
      stored = value
      return Promise.resolve()
    },
    remove: () => {
      stored = null
      return Promise.resolve()
    },
    scope: () => place.scope,
    trustedNow: () => '2026-03-02T10:00:00',
    localNow: () => Date.parse('2026-03-02T10:00:00Z'),
  }
  return { cache: createRuleCache(ports), place, stored: () => stored }
}

describe('the rule cache', () => {
  it.each([
    { name: 'a fresh rule of this outlet is used', at: '2026-03-02T10:30:00', expiresAt: '2026-03-03T00:00:00', used: true },
    { name: 'a rule that expired before the trusted time is not', at: '2026-03-02T10:30:00', expiresAt: '2026-03-02T10:29:59', used: false },
    { name: 'a rule without a readable expiry is not', at: '2026-03-02T10:30:00', expiresAt: 'soon', used: false },
    { name: 'a rule cached 61 minutes before the trusted time is not, with a 60-minute window', at: '2026-03-02T11:01:00', expiresAt: '2026-03-03T00:00:00', used: false },
    { name: 'one cached exactly 60 minutes before still is', at: '2026-03-02T11:00:00.999', expiresAt: '2026-03-03T00:00:00', used: true },
  ])('$name', async ({ at, expiresAt, used }) => {
    const { cache } = memoryCache()
    const scope = cache.currentScope()
    await cache.store(rule({ expiresAt }), scope)
    expect((await cache.get(60, at)) !== null).toBe(used)
  })

  it('keeps a rule only for the scope it was asked for, and not while the scope is invalid', async () => {
    const { cache, place, stored } = memoryCache()
    await cache.store(rule({}), { businessId: 'shop', outletId: '2' })
    expect(stored()).toBeNull()
    await cache.store(rule({}), cache.currentScope())
    expect(stored()).toMatchObject({ businessId: 'shop', outletId: '1', cachedAt: '2026-03-02T10:00:00' })
    place.scope = { businessId: 'shop', outletId: '2' }
    expect(await cache.get()).toBeNull()
    place.scope = { businessId: 'shop', outletId: '1' }
    cache.markInvalid()
    expect(await cache.get()).toBeNull()
    await cache.store(rule({ promoId: 32 }), cache.currentScope())
    expect(await cache.get()).toMatchObject({ promoId: 32 })
    await cache.store(null, cache.currentScope())
    expect(stored()).toBeNull()
  })

  it.each([
    { scope: { businessId: '', outletId: '1' } },
    { scope: { businessId: 'shop', outletId: '0' } },
    { scope: { businessId: 'shop', outletId: 'x' } },
  ])('stores nothing for an unusable scope $scope', async ({ scope }) => {
    const { cache, stored } = memoryCache(scope)
    await cache.store(rule({}), scope)
    expect(stored()).toBeNull()
  })

  it('offline, the checkout evaluates the cached rule; without one there is no quote', async () => {
    const { cache } = memoryCache()
    const discounts = createDiscountService(cache)
    const options = { online: false, offlineWindowMinutes: 60 }
    expect(await checkoutAutomaticDiscount([line(3000), line(2500)], options, discounts, () => '2026-03-02T10:05:00')).toBeNull()
    await cache.store(rule({ threshold: 5000 }), cache.currentScope())
    expect(await checkoutAutomaticDiscount([line(3000), line(2500)], options, discounts, () => '2026-03-02T10:05:00')).toMatchObject({ applied: true, discountAmount: 550 })
  })

  it('online, the service quotes and its rule is cached for this outlet', async () => {
    const { cache, stored } = memoryCache()
    const data = discountData()
    service.use(fakeRoutes(discountRoutes, data))
    const quote = await checkoutAutomaticDiscount([line(3000), line(2500)], { online: true, offlineWindowMinutes: 60 }, createDiscountService(cache))
    expect(quote).toMatchObject({ applied: true, discountAmount: 550, promoId: 31 })
    expect(stored()).toMatchObject({ rule: { promoId: 31 } })
  })
})

const coupon = (change: Partial<ValidatedCoupon>): ValidatedCoupon => ({ couponId: 1, code: 'C', value: 100, customerId: null, customerName: null, ...change })
const sale = (customerId: string | number | null, cartTotal: number, decimalPlaces = 2) => ({ customerId, cartTotal, decimalPlaces, formatMoney: (amount: number) => `₦${amount.toFixed(decimalPlaces)}` })
const OtherCustomer = 'This coupon does not belong to the selected customer. Cannot be applied.'

describe('coupon refusals', () => {
  it.each([
    { name: 'customer 7’s coupon on a sale for customer 8', coupon: coupon({ customerId: 7 }), sale: sale(8, 500), refusal: OtherCustomer },
    { name: 'customer 7’s coupon on a cash sale', coupon: coupon({ customerId: 7 }), sale: sale(0, 500), refusal: OtherCustomer },
    { name: 'customer 7’s coupon without a customer', coupon: coupon({ customerId: 7 }), sale: sale(null, 500), refusal: OtherCustomer },
    { name: 'customer 7’s coupon on customer 7’s sale', coupon: coupon({ customerId: '7' }), sale: sale(7, 500), refusal: null },
    { name: 'an open coupon on any sale', coupon: coupon({}), sale: sale(null, 500), refusal: null },
    {
      name: 'a value one minor unit above the total',
      coupon: coupon({ value: 100.01 }),
      sale: sale(null, 100),
      refusal: 'Coupon value (₦100.01) exceeds the cart total (₦100.00) and cannot be applied.',
    },
    { name: 'a value above the total only in binary noise', coupon: coupon({ value: 100.1 }), sale: sale(null, 100.09999999999999), refusal: null },
    { name: 'in a currency without decimals, 100.4 on 100 is not above', coupon: coupon({ value: 100.4 }), sale: sale(null, 100, 0), refusal: null },
    { name: 'in a currency with 3 decimals, 100.001 on 100 is', coupon: coupon({ value: 100.001 }), sale: sale(null, 100, 3), refusal: 'Coupon value (₦100.001) exceeds the cart total (₦100.000) and cannot be applied.' },
  ])('$name', ({ coupon: given, sale: on, refusal }) => {
    expect(couponRefusal(given, on)).toBe(refusal)
  })

  it('validation: a known code is the coupon; an unknown one is none; a failure says its status and words', async () => {
    const data = discountData()
    service.use(fakeRoutes(discountRoutes, data))
    const discounts = createDiscountService(memoryCache().cache)
    expect(await discounts.validateCoupon('LOYAL7')).toEqual({ couponId: 502, code: 'LOYAL7', value: 250, customerId: 7, customerName: 'Tolu Adeyemi' })
    expect(await discounts.validateCoupon('NOPE')).toBeNull()
    service.use(fakeRoutes([{ method: 'GET', path: '/sales/coupons/validate', answer: () => ({ status: 503, body: { title: 'Coupons are resting.' }, problem: true }) }], null))
    await expect(discounts.validateCoupon('SAVE100')).rejects.toThrow('Coupon validation failed: 503 – Coupons are resting.')
    service.use(http.get('*/sales/coupons/validate', () => new HttpResponse('Coupon service is paused.', { status: 502, headers: { 'Content-Type': 'text/plain' } })))
    await expect(discounts.validateCoupon('SAVE100')).rejects.toThrow('Coupon validation failed: 502 – Coupon service is paused.')
  })
})

describe('the words of a refused discount call', () => {
  const refuse = (method: 'GET' | 'POST', path: string, body: Record<string, unknown>) => { service.use(fakeRoutes([{ method, path, answer: () => ({ status: 400, body, problem: true }) }], null)); }
  it.each([
    { name: 'a quote, in the service’s detail', body: { title: 'Bad Request', detail: 'The cart is empty.' }, text: 'The cart is empty.' },
    { name: 'a quote titled only with a status word', body: { title: 'Bad Request' }, text: 'Automatic discount could not be calculated.' },
  ])('$name', async ({ body, text }) => {
    refuse('POST', '/sales/automatic-discount', body)
    await expect(createDiscountService(memoryCache().cache).quoteAutomaticDiscount([])).rejects.toThrow(text)
  })

  it('a coupon check refused with a status word says its status alone', async () => {
    refuse('GET', '/sales/coupons/validate', { title: 'Bad Request' })
    await expect(createDiscountService(memoryCache().cache).validateCoupon('SAVE100')).rejects.toThrow(/^Coupon validation failed: 400$/)
  })
})
