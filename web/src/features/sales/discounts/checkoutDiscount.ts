import { TrustedServerClock } from '../../../platform/clock/trustedServerClock.ts'
import { evaluateAutomaticDiscount, type AutomaticDiscountQuote, type QuoteItem } from './automaticDiscount.ts'
import { DiscountService } from './discountService.ts'

export interface CheckoutDiscountOptions {
  online: boolean
  // The outlet's offline window in minutes: a cached rule older than this is not used.
  offlineWindowMinutes: number
  decimalPlaces?: number
}

type Service = Pick<typeof DiscountService, 'quoteAutomaticDiscount' | 'getCachedAutomaticDiscountRule'>

// The automatic discount of a checkout: quoted by the service when online;
// offline, the cached rule evaluated here at the trusted time. Null when
// offline without a usable rule: the caller decides whether it may sell without.
export async function checkoutAutomaticDiscount(
  items: readonly QuoteItem[],
  options: CheckoutDiscountOptions,
  service: Service = DiscountService,
  trustedNow: () => string | null = () => TrustedServerClock.getTrustedCurrentTime()?.iso ?? null,
): Promise<AutomaticDiscountQuote | null> {
  if (options.online) return service.quoteAutomaticDiscount(items)
  const rule = await service.getCachedAutomaticDiscountRule(options.offlineWindowMinutes, trustedNow())
  return rule ? evaluateAutomaticDiscount(items, rule, options.decimalPlaces) : null
}
