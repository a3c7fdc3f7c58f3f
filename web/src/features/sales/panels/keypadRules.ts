// What the quantity, price and discount keypads accept.

export type KeypadKey = string

// The entered text after one key: digits, one "." where fractions are allowed,
// "⌫" (backspace) and "C" (clear).
export function pressKey(text: string, key: KeypadKey, allowPoint: boolean): string {
  if (key === 'C') return ''
  if (key === '⌫') return text.slice(0, -1)
  if (key === '.') return !allowPoint || text.includes('.') ? text : text === '' ? '0.' : `${text}.`
  if (!/^\d$/.test(key)) return text
  return text === '0' ? key : `${text}${key}`
}

// A keyboard key as the keypad's key: digits, the point, Backspace; null for any other.
export function keyOfKeyboard(key: string): KeypadKey | null {
  if (/^\d$/.test(key) || key === '.') return key
  if (key === 'Backspace') return '⌫'
  return null
}

// The quantity keypad's number: a decimal where fractions are allowed, else
// an integer; 0 when nothing was entered.
export function keypadQuantity(text: string, allowFractions: boolean): number {
  const number = allowFractions ? Number.parseFloat(text) : Number.parseInt(text, 10)
  return Number.isFinite(number) ? number : 0
}

export type Checked<T> = { ok: true; value: T } | { ok: false; message: string }

export const ValidPriceText = 'Please enter a valid price'
export const BelowMinimumText = 'Price cannot be lower than the allowed minimum.'
export const belowCostText = (cost: string): string => `Price cannot be lower than cost price (${cost})`

// The price keypad: a positive number, not below the cost price. Users who may
// see the cost are told it.
export function checkPrice(text: string, costPrice: number, seesCost: boolean, money: (amount: number) => string): Checked<number> {
  const price = Number(text)
  if (text.trim() === '' || !Number.isFinite(price) || price <= 0) return { ok: false, message: ValidPriceText }
  if (costPrice > 0 && price < costPrice) return { ok: false, message: seesCost ? belowCostText(money(costPrice)) : BelowMinimumText }
  return { ok: true, value: price }
}

export type DiscountMode = 'percent' | 'amount'

const twoPlaces = (value: number): number => Math.round(value * 100) / 100

// Switching mode carries the entered value over: percent → G × p / 100, amount → a / G × 100.
export function convertDiscount(value: number, from: DiscountMode, gross: number): number {
  if (!Number.isFinite(value)) return 0
  if (from === 'percent') return twoPlaces((gross * value) / 100)
  return gross > 0 ? twoPlaces((value / gross) * 100) : 0
}

export const percentRangeText = (maximum: number): string => `Percentage must be between 0 and ${String(maximum)}`
export const PercentRangeText = percentRangeText(100)
export const amountTooLargeText = (gross: string): string => `Amount cannot exceed ${gross}`

// The discount keypad: a percent in (0, M] or an amount in (0, G × M / 100],
// passed as a money amount rounded to two decimals; M is the outlet's maximum
// discount, 100 when it sets none.
export function checkDiscount(value: number, mode: DiscountMode, gross: number, money: (amount: number) => string, maxPercent = 100): Checked<{ discountAmount: number }> {
  if (mode === 'percent') {
    if (!(value > 0 && value <= maxPercent)) return { ok: false, message: percentRangeText(maxPercent) }
    return { ok: true, value: { discountAmount: twoPlaces((gross * value) / 100) } }
  }
  const ceiling = maxPercent >= 100 ? gross : twoPlaces((gross * maxPercent) / 100)
  if (!(value > 0)) return { ok: false, message: 'Amount must be greater than 0' }
  if (value > ceiling) return { ok: false, message: amountTooLargeText(money(ceiling)) }
  return { ok: true, value: { discountAmount: twoPlaces(value) } }
}
