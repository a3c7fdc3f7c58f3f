import { describeError } from '../../../platform/api/describeError.ts'
import { failureOf } from '../../../shared/serviceCalls/failureOf.ts'
import { checkoutAutomaticDiscount, type AutomaticDiscountQuote, type CheckoutDiscountOptions, type QuoteItem } from '../discounts/index.ts'
import { buildItemRequest } from '../salesRequests.ts'
import type { CheckoutLine } from './checkoutLine.ts'
import { saleLine, type TaxSettings } from './checkoutTotals.ts'

// The automatic discount asked for when the checkout opens: quoted online,
// the cached rule offline where the outlet allows it. Without a rule offline
// the sale stops rather than going out at undiscounted prices. A service that
// does not answer the quote is taken as being offline, so an outage the
// network does not show still reaches the offline queue.

export const DiscountNotCachedText = 'The automatic discount has not been cached. Connect once before completing offline sales.'
export const DiscountFailedText = 'Automatic discount could not be calculated.'

export interface DiscountStepSettings {
  online: boolean
  // The outlet lets the rule taken while online stand in for the service.
  offlineAllowed: boolean
  offlineWindowMinutes: number
  tax: TaxSettings
}

export type DiscountStep =
  | { kind: 'skipped' }
  | { kind: 'refused'; message: string }
  // `lines` carry the quote's discounts when it applied; `message` is then its toast.
  | { kind: 'quoted'; quote: AutomaticDiscountQuote; lines: CheckoutLine[]; message: string | null }

type Quote = (items: readonly QuoteItem[], options: CheckoutDiscountOptions) => Promise<AutomaticDiscountQuote | null>

const grossOf = (line: CheckoutLine): number => (line.effectivePrice ?? line.price) * line.quantity

export function quoteItemsOf(lines: readonly CheckoutLine[], tax: TaxSettings): QuoteItem[] {
  return lines.map((line) => {
    const gross = grossOf(line)
    return buildItemRequest({
      ...saleLine(line, tax, null),
      price: line.effectivePrice ?? line.price,
      percentDiscount: gross > 0 ? ((line.discountAmount ?? 0) * 100) / gross : 0,
    })
  })
}

export function withQuote(lines: readonly CheckoutLine[], quote: AutomaticDiscountQuote): CheckoutLine[] {
  if (!quote.applied) return [...lines]
  return lines.map((line, index) => {
    const quoted = quote.items.find((item) => item.index === index)
    return quoted ? { ...line, discountAmount: quoted.discountAmount, percentDiscount: quoted.percentDiscount } : line
  })
}

// A quote holds only for the lines it was asked for: the same lines, prices and discounts.
const lineKey = (line: CheckoutLine): string =>
  JSON.stringify([line.id, line.quantity, line.effectivePrice ?? line.price, line.discountAmount ?? 0])
export const sameLines = (a: readonly CheckoutLine[], b: readonly CheckoutLine[]): boolean =>
  a === b || (a.length === b.length && a.every((line, index) => lineKey(line) === lineKey(b[index])))

const serviceDidNotAnswer = (error: unknown): boolean => {
  const { kind } = failureOf(error)
  return kind === 'network' || kind === 'timeout'
}

const appliedText = (quote: AutomaticDiscountQuote): string =>
  `${typeof quote.description === 'string' && quote.description.trim() !== '' ? quote.description : 'Automatic discount'} applied.`

export async function automaticDiscountStep(lines: readonly CheckoutLine[], settings: DiscountStepSettings, quote: Quote = checkoutAutomaticDiscount): Promise<DiscountStep> {
  if (!settings.online && !settings.offlineAllowed) return { kind: 'skipped' }
  let answer: AutomaticDiscountQuote | null
  try {
    answer = await quote(quoteItemsOf(lines, settings.tax), {
      online: settings.online,
      offlineWindowMinutes: settings.offlineWindowMinutes,
      decimalPlaces: settings.tax.places,
    })
  } catch (error) {
    if (settings.online && serviceDidNotAnswer(error)) return automaticDiscountStep(lines, { ...settings, online: false }, quote)
    return { kind: 'refused', message: describeError(error, DiscountFailedText) }
  }
  if (answer === null) return { kind: 'refused', message: DiscountNotCachedText }
  return { kind: 'quoted', quote: answer, lines: withQuote(lines, answer), message: answer.applied ? appliedText(answer) : null }
}
