import { z } from 'zod'
import { ApiError, saysSomething } from '../../../platform/api/apiError.ts'
import { endpoint, type Method } from '../../../platform/api/endpoint.ts'
import { members, record } from '../../../platform/api/memberNames.ts'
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
// The service's own words; a bare status word ("Bad Request") or a page of markup says nothing.
const textOf = (value: unknown): string => (saysSomething(value) ? value : '')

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

const DataOrBody = z.unknown().transform(dataOrBody)

const presetCall = <Params = undefined>(method: Method, path: string | ((params: Params) => string), label: string, fallback = PresetChangeFailedText) =>
  endpoint<typeof DataOrBody, Params>({
    ...(method === 'GET' ? { method } : { method, safety: 'plain' }),
    path,
    reply: DataOrBody,
    label,
    read: 'json',
    options: { failure: problemText(() => fallback) },
  })

const byPreset = (id: number): string => `/sales/automatic-discount/promotions/${String(id)}`

const getRule = endpoint({
  method: 'GET',
  path: '/sales/automatic-discount/rule',
  reply: z.preprocess(dataOrBody, Rule.nullable()),
  label: 'Refresh Automatic Discount',
  read: 'json',
  options: { failure: (status) => `Failed to refresh automatic discount: ${String(status)}` },
})
// A reply naming no coupon is no such coupon.
const getCoupon = endpoint({
  method: 'GET',
  path: (code: string) => `/sales/coupons/validate?code=${encodeURIComponent(code)}`,
  reply: z.preprocess((body) => {
    const found = dataOrBody(body)
    return isObject(found) && (found.couponId ?? found.CouponId) !== undefined ? found : null
  }, Coupon.nullable()),
  label: 'Validate Coupon',
  read: 'json',
  options: { failure: couponFailure },
})
const postQuote = endpoint({ method: 'POST', safety: 'plain', path: '/sales/automatic-discount', reply: Quote, label: 'Automatic Discount', options: { failure: problemText(() => QuoteFailedText) } })
const getPresets = presetCall('GET', '/sales/automatic-discount/promotions', 'Get Automatic Discounts', PresetsLoadFailedText)
const postPreset = presetCall('POST', '/sales/automatic-discount/promotions', 'Save Automatic Discount')
const putPreset = presetCall('PUT', byPreset, 'Save Automatic Discount')
const selectPreset = presetCall('PATCH', (id: number) => `${byPreset(id)}/selection`, 'Select Automatic Discount')
const disableSelection = presetCall('DELETE', '/sales/automatic-discount/selection', 'Disable Automatic Discount')
const deletePreset = presetCall('DELETE', byPreset, 'Delete Automatic Discount')

export function createDiscountService(cache: RuleCache = AutomaticDiscountRuleCache) {
  async function refreshRule(): Promise<AutomaticDiscountRule | null> {
    const scope = cache.currentScope()
    const rule = await getRule()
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
        return await getCoupon({ params: code })
      } catch (error) {
        if (error instanceof ApiError && error.status === 404) return null
        throw error
      }
    },

    async quoteAutomaticDiscount(items: readonly QuoteItem[]): Promise<AutomaticDiscountQuote> {
      const scope = cache.currentScope()
      const quote = await postQuote({ body: { items } })
      await cache.store(quote.rule, scope)
      return quote
    },

    refreshAutomaticDiscountRule: refreshRule,

    getCachedAutomaticDiscountRule: (maxAgeMinutes?: number, atTime?: string | null) => cache.get(maxAgeMinutes, atTime),

    getAutomaticDiscountPromotions: (): Promise<unknown> => getPresets(),

    async saveAutomaticDiscountPromotion(preset: Omit<AutomaticDiscountPreset, 'selected'>): Promise<unknown> {
      const reply = preset.id === 0 ? await postPreset({ body: preset }) : await putPreset({ params: preset.id, body: preset })
      await afterPresetChange()
      return reply
    },

    async selectAutomaticDiscountPromotion(id: number): Promise<unknown> {
      const reply = await selectPreset({ params: id })
      await refreshRule().catch(() => undefined)
      return reply
    },

    async disableAutomaticDiscount(): Promise<unknown> {
      const reply = await disableSelection()
      await cache.store(null, cache.currentScope())
      return reply
    },

    async deleteAutomaticDiscountPromotion(id: number): Promise<unknown> {
      const reply = await deletePreset({ params: id })
      await refreshRule().catch(() => undefined)
      return reply
    },
  }
}

export const DiscountService = createDiscountService()
