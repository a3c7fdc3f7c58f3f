import { envelope, problem, type FakeRoute } from '../../../test/fakeRoute.ts'
import type { AutomaticDiscountRule } from './automaticDiscount.ts'
import { evaluateAutomaticDiscount, type QuoteItem } from './automaticDiscount.ts'

// Coupons and the outlet's automatic discount as the fake business service
// keeps them: the service quotes with the same rule the device caches.
export interface DiscountData {
  coupons: { couponId: number; code: string; value: number; customerId: number | null; customerName: string | null; redeemed: boolean }[]
  automaticRule: AutomaticDiscountRule | null
}

export const discountData = (): DiscountData => ({
  coupons: [
    { couponId: 501, code: 'SAVE100', value: 100, customerId: null, customerName: null, redeemed: false },
    { couponId: 502, code: 'LOYAL7', value: 250, customerId: 7, customerName: 'Tolu Adeyemi', redeemed: false },
    { couponId: 503, code: 'BIG5000', value: 5000, customerId: null, customerName: null, redeemed: false },
  ],
  automaticRule: {
    promoId: 31,
    description: '10% off above 5,000',
    discountMode: 0,
    discountType: 0,
    discount: 10,
    threshold: 5000,
    minimumPrice: 0,
    expiresAt: '2099-12-31T23:59:59',
  },
})

const noQuote = { applied: false, promoId: null, description: null, discountAmount: 0, items: [], rule: null }

export const discountRoutes: FakeRoute<DiscountData>[] = [
  {
    method: 'GET',
    path: '/sales/coupons/validate',
    answer: (data, { query }) => {
      const code = query.get('code') ?? ''
      const coupon = data.coupons.find((candidate) => candidate.code === code && !candidate.redeemed)
      return coupon ? envelope(coupon) : problem(404, 'Coupon not found.')
    },
  },
  {
    method: 'POST',
    path: '/sales/automatic-discount',
    answer: (data, { body }) =>
      envelope(data.automaticRule ? evaluateAutomaticDiscount((Array.isArray(body.items) ? body.items : []) as QuoteItem[], data.automaticRule) : noQuote),
  },
  { method: 'GET', path: '/sales/automatic-discount/rule', answer: (data) => envelope(data.automaticRule) },
]
