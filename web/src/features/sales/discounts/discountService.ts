import { z } from 'zod'
import { ApiClient } from '../../../platform/api/apiClient.ts'
import { ApiError } from '../../../platform/api/apiError.ts'
import { members, record } from '../../../platform/api/memberNames.ts'
import { readReply } from '../../../platform/api/readReply.ts'
import { signedIn } from '../../../platform/auth/signedIn.ts'
import type { AutomaticDiscountPreset, AutomaticDiscountQuote, AutomaticDiscountRule, QuoteItem } from './automaticDiscount.ts'
import { AutomaticDiscountRuleCache, type RuleCache } from './ruleCache.ts'

export interface ValidatedCoupon {
  couponId: string | number
  code: string
  value: number
  customerId: string | number | null
  customerName: string | null
}

export type { AutomaticDiscountPreset }

export const QuoteFailedText = 'Automatic discount could not be calculated.'
export const PresetSavedOfflineWarning = 'Promotion saved. Reconnect to refresh automatic discounts before using them offline.'

const Id = z.union([z.string(), z.number()])
const Coupon = members({
  couponId: Id,
  code: z.union([z.string(), z.number()]).transform(String).catch(''),
  value: z.coerce.number().catch(0),
  customerId: Id.nullable().optional().catch(null).transform((value) => value ?? null),
  customerName: z.string().nullable().optional().catch(null).transform((value) => value ?? null),
}) satisfies z.ZodType<ValidatedCoupon>

const Rule = record({}) as unknown as z.ZodType<AutomaticDiscountRule>
const QuoteLine = record({
  index: z.coerce.number().catch(0),
  percentDiscount: z.coerce.number().catch(0),
  discountAmount: z.coerce.number().catch(0),
  originalPercentDiscount: z.coerce.number().catch(0),
})
const Quote = record({
  applied: z.boolean().catch(false),
  promoId: z.unknown().transform((value) => value ?? null),
  description: z.unknown().transform((value) => value ?? null),
  discountAmount: z.coerce.number().catch(0),
  items: z.array(QuoteLine).catch([]),
  rule: Rule.nullable().optional().catch(null).transform((value) => value ?? null),
}) satisfies z.ZodType<AutomaticDiscountQuote>

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value)
const dataOrBody = (body: unknown): unknown => (isObject(body) && 'data' in body ? body.data : body)
const textOf = (value: unknown): string => (typeof value === 'string' ? value : '')

// The service's own words for a refused call, else the fixed text.
const problemText =
  (fallback: (status: number) => string) =>
  (status: number, body: unknown): string =>
    (isObject(body) && (textOf(body.detail) || textOf(body.title))) || fallback(status)

// A plain-text reply is not JSON: its words come as the body's text.
function couponFailure(status: number, body: unknown, text: string): string | undefined {
  if (status === 404) return undefined
  const reply = isObject(body) ? textOf(body.detail) || textOf(body.title) || textOf(body.message) : typeof body === 'string' ? body : text.trim()
  return `Coupon validation failed: ${String(status)}${reply ? ` – ${reply}` : ''}`
}

export const PresetsLoadFailedText = 'Unable to load automatic discounts.'
export const PresetChangeFailedText = 'Automatic discount could not be updated.'

const presetCall = (label: string, fallback = PresetChangeFailedText) => ({ ...signedIn(), reply: 'json' as const, label, failure: problemText(() => fallback) })

export function createDiscountService(cache: RuleCache = AutomaticDiscountRuleCache) {
  async function refreshRule(): Promise<AutomaticDiscountRule | null> {
    const scope = cache.currentScope()
    const reply = await ApiClient.get('/sales/automatic-discount/rule', {
      ...signedIn(),
      reply: 'json',
      label: 'Refresh Automatic Discount',
      failure: (status) => `Failed to refresh automatic discount: ${String(status)}`,
    })
    const rule = readReply(Rule.nullable(), dataOrBody(reply.data), 'Refresh Automatic Discount')
    await cache.store(rule, scope)
    return rule
  }

  // A preset change makes the cached rule stale until a refresh succeeds.
  async function afterPresetChange(): Promise<void> {
    const scope = cache.currentScope()
    cache.markInvalid(scope)
    try {
      await refreshRule()
    } catch {
      await cache.removeIfCurrent(scope)
      console.warn(PresetSavedOfflineWarning)
    }
  }

  return {
    // The coupon, or null when the service knows no such coupon.
    async validateCoupon(code: string): Promise<ValidatedCoupon | null> {
      try {
        const reply = await ApiClient.get(`/sales/coupons/validate?code=${encodeURIComponent(code)}`, {
          ...signedIn(),
          reply: 'json',
          label: 'Validate Coupon',
          failure: couponFailure,
        })
        const found = dataOrBody(reply.data)
        if (!isObject(found) || (found.couponId ?? found.CouponId) === undefined) return null
        return readReply(Coupon, found, 'Validate Coupon')
      } catch (error) {
        if (error instanceof ApiError && error.status === 404) return null
        throw error
      }
    },

    async quoteAutomaticDiscount(items: readonly QuoteItem[]): Promise<AutomaticDiscountQuote> {
      const scope = cache.currentScope()
      const reply = await ApiClient.post('/sales/automatic-discount', { items }, {
        ...signedIn(),
        reply: 'body',
        label: 'Automatic Discount',
        failure: problemText(() => QuoteFailedText),
      })
      const quote = readReply(Quote, reply.data, 'Automatic Discount')
      await cache.store(quote.rule, scope)
      return quote
    },

    refreshAutomaticDiscountRule: refreshRule,

    getCachedAutomaticDiscountRule: (maxAgeMinutes?: number, atTime?: string | null) => cache.get(maxAgeMinutes, atTime),

    async getAutomaticDiscountPromotions(): Promise<unknown> {
      return dataOrBody((await ApiClient.get('/sales/automatic-discount/promotions', presetCall('Get Automatic Discounts', PresetsLoadFailedText))).data)
    },

    async saveAutomaticDiscountPromotion(preset: Omit<AutomaticDiscountPreset, 'selected'>): Promise<unknown> {
      const reply =
        preset.id === 0
          ? await ApiClient.post('/sales/automatic-discount/promotions', preset, presetCall('Save Automatic Discount'))
          : await ApiClient.put(`/sales/automatic-discount/promotions/${String(preset.id)}`, preset, presetCall('Save Automatic Discount'))
      await afterPresetChange()
      return dataOrBody(reply.data)
    },

    async selectAutomaticDiscountPromotion(id: number): Promise<unknown> {
      const reply = await ApiClient.patch(`/sales/automatic-discount/promotions/${String(id)}/selection`, undefined, presetCall('Select Automatic Discount'))
      await refreshRule().catch(() => undefined)
      return dataOrBody(reply.data)
    },

    async disableAutomaticDiscount(): Promise<unknown> {
      const reply = await ApiClient.delete('/sales/automatic-discount/selection', presetCall('Disable Automatic Discount'))
      await cache.store(null, cache.currentScope())
      return dataOrBody(reply.data)
    },

    async deleteAutomaticDiscountPromotion(id: number): Promise<unknown> {
      const reply = await ApiClient.delete(`/sales/automatic-discount/promotions/${String(id)}`, presetCall('Delete Automatic Discount'))
      await refreshRule().catch(() => undefined)
      return dataOrBody(reply.data)
    },
  }
}

export const DiscountService = createDiscountService()
