import { DefaultDecimalPlaces, roundMoney } from '../../../shared/money/index.ts'

// An automatic-discount rule as the service returns it and the device caches it.
export interface AutomaticDiscountRule {
  promoId: unknown
  description: unknown
  discountMode: unknown
  discountType: unknown
  discount: unknown
  threshold: unknown
  minimumPrice: unknown
  // Server-local time text.
  expiresAt: unknown
  [member: string]: unknown
}

export const DiscountMode = { wholeCart: 0, qualifyingLines: 1, eachItem: 2 } as const
export const DiscountType = { percentage: 0, fixedAmount: 1 } as const

// A promotion the outlet may choose as its automatic discount.
export interface AutomaticDiscountPreset {
  id: number
  description: string
  discountMode: number
  discountType: number
  threshold: number
  minimumPrice: number
  discount: number
  active: boolean
  selected: boolean
}

export const DiscountModeNames: Readonly<Record<number, string>> = { 0: 'Whole cart', 1: 'Qualifying cart lines', 2: 'Each qualifying item' }
export const DiscountTypeNames: Readonly<Record<number, string>> = { 0: 'Percentage', 1: 'Fixed amount' }

// A line of a quote request: the effective unit price, the quantity and the
// line's current discount in percent of its gross.
export interface QuoteItem {
  price: unknown
  quantity: unknown
  percentDiscount?: unknown
  [member: string]: unknown
}

export interface QuoteLine {
  index: number
  percentDiscount: number
  discountAmount: number
  originalPercentDiscount: number
}

export interface AutomaticDiscountQuote {
  applied: boolean
  promoId: unknown
  description: unknown
  discountAmount: number
  items: QuoteLine[]
  rule: AutomaticDiscountRule | null
}

export const UnsupportedModeText = 'The cached automatic discount mode is not supported.'

const numberOf = (value: unknown): number => {
  const number = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : Number.NaN
  return Number.isFinite(number) ? number : 0
}
const percent = (value: number): number => Math.min(100, Math.max(0, value))

// The rule applied on the device, as the service would quote it. Amounts are
// rounded to the currency's minor unit (2 decimals unless told).
export function evaluateAutomaticDiscount(
  items: readonly QuoteItem[],
  rule: AutomaticDiscountRule,
  decimalPlaces: number = DefaultDecimalPlaces,
): AutomaticDiscountQuote {
  const lines = items.map((item) => {
    const price = numberOf(item.price)
    const quantity = numberOf(item.quantity)
    const current = percent(numberOf(item.percentDiscount))
    const gross = price * quantity
    return { price, quantity, current, gross, net: gross * (1 - current / 100) }
  })
  const minimum = numberOf(rule.minimumPrice)
  const threshold = numberOf(rule.threshold)
  const discount = numberOf(rule.discount)
  const fixed = numberOf(rule.discountType) === DiscountType.fixedAmount
  const share = (base: number, quantity = 1): number => {
    if (base <= 0) return 0
    return percent(fixed ? (discount * quantity * 100) / base : discount)
  }

  const percents = lines.map((line) => line.current)
  const qualified = lines.map(() => false)
  const give = (index: number, value: number): void => {
    percents[index] = value
    qualified[index] = true
  }
  switch (numberOf(rule.discountMode)) {
    case DiscountMode.wholeCart: {
      const base = lines.filter((line) => line.price >= minimum).reduce((sum, line) => sum + line.net, 0)
      if (base >= threshold && base > 0) {
        lines.forEach((_line, index) => {
          give(index, share(base))
        })
      }
      break
    }
    case DiscountMode.qualifyingLines:
      lines.forEach((line, index) => {
        if (line.price >= minimum && line.net >= threshold && line.net > 0) give(index, share(line.net))
      })
      break
    case DiscountMode.eachItem:
      lines.forEach((line, index) => {
        if (line.price >= minimum && line.price >= threshold && line.net > 0) give(index, share(line.net, line.quantity))
      })
      break
    default:
      throw new Error(UnsupportedModeText)
  }

  const quoteLines = lines.map((line, index) => ({
    index,
    percentDiscount: percents[index],
    discountAmount: roundMoney((line.gross * percents[index]) / 100, decimalPlaces),
    originalPercentDiscount: line.current,
  }))
  const applied = qualified.some(Boolean)
  return {
    applied,
    promoId: applied ? rule.promoId : null,
    description: applied ? rule.description : null,
    discountAmount: roundMoney(
      quoteLines.reduce((sum, line) => sum + line.discountAmount, 0),
      decimalPlaces,
    ),
    items: quoteLines,
    rule,
  }
}
