import { envelope, problem, type FakeRoute } from '../../../test/fakeRoute.ts'
import type { AutomaticDiscountRule } from './automaticDiscount.ts'
import { evaluateAutomaticDiscount, type QuoteItem } from './automaticDiscount.ts'
import type { AutomaticDiscountPreset } from './automaticDiscount.ts'

// Coupons and the outlet's automatic discount as the fake business service
// keeps them: the service quotes with the same rule the device caches.
export interface DiscountData {
  coupons: { couponId: number; code: string; value: number; customerId: number | null; customerName: string | null; redeemed: boolean }[]
  automaticRule: AutomaticDiscountRule | null
  discountPresets: AutomaticDiscountPreset[]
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
  discountPresets: [
    { id: 31, description: '10% off above 5,000', discountMode: 0, discountType: 0, threshold: 5000, minimumPrice: 0, discount: 10, active: true, selected: true },
    { id: 32, description: 'Bulk drinks', discountMode: 2, discountType: 1, threshold: 6, minimumPrice: 500, discount: 50, active: false, selected: false },
  ],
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
  ...presetRoutes(),
]

const presetOf = (body: Record<string, unknown>, id: number, selected: boolean): AutomaticDiscountPreset => ({
  id,
  description: typeof body.description === 'string' ? body.description : '',
  discountMode: Number(body.discountMode),
  discountType: Number(body.discountType),
  threshold: Number(body.threshold),
  minimumPrice: Number(body.minimumPrice),
  discount: Number(body.discount),
  active: body.active === true,
  selected,
})

const presetIndex = (data: DiscountData, id: string): number => data.discountPresets.findIndex((preset) => String(preset.id) === id)
const missingPreset = () => problem(404, 'Automatic discount preset not found.')

// The presets: at most one selected, and only an active one.
function presetRoutes(): FakeRoute<DiscountData>[] {
  return [
    { method: 'GET', path: '/sales/automatic-discount/promotions', answer: (data) => envelope(data.discountPresets) },
    {
      method: 'POST',
      path: '/sales/automatic-discount/promotions',
      answer: (data, { body }) => {
        const preset = presetOf(body, Math.max(0, ...data.discountPresets.map((each) => each.id)) + 1, false)
        data.discountPresets.push(preset)
        return envelope(preset)
      },
    },
    {
      method: 'PUT',
      path: '/sales/automatic-discount/promotions/:id',
      answer: (data, { params, body }) => {
        const index = presetIndex(data, params.id)
        if (index < 0) return missingPreset()
        const preset = presetOf(body, data.discountPresets[index].id, data.discountPresets[index].selected && body.active === true)
        data.discountPresets[index] = preset
        return envelope(preset)
      },
    },
    {
      method: 'PATCH',
      path: '/sales/automatic-discount/promotions/:id/selection',
      answer: (data, { params }) => {
        const index = presetIndex(data, params.id)
        if (index < 0) return missingPreset()
        if (!data.discountPresets[index].active) return problem(400, 'An inactive preset cannot be selected.')
        data.discountPresets = data.discountPresets.map((preset, at) => ({ ...preset, selected: at === index }))
        return envelope(data.discountPresets[index])
      },
    },
    {
      method: 'DELETE',
      path: '/sales/automatic-discount/selection',
      answer: (data) => {
        data.discountPresets = data.discountPresets.map((preset) => ({ ...preset, selected: false }))
        return envelope(null)
      },
    },
    {
      method: 'DELETE',
      path: '/sales/automatic-discount/promotions/:id',
      answer: (data, { params }) => {
        const index = presetIndex(data, params.id)
        if (index < 0) return missingPreset()
        data.discountPresets.splice(index, 1)
        return envelope(null)
      },
    },
  ]
}
