// The one rule for a typed quantity: a purchase line, a destination's share
// of it, a transfer line. The answer is the problem in the user's words, or
// null for a quantity that may be taken.

export const QuantityTexts = {
  notPositive: 'Enter a quantity greater than 0.',
  decimals: 'Use no more than 2 decimal places for quantity.',
  whole: 'This product requires a whole quantity.',
} as const

const TwoDecimals = /^(\d+(\.\d{0,2})?|\.\d{1,2})$/

export interface QuantityRule {
  allowFractions: boolean
  // A destination may be given nothing.
  allowZero?: boolean
}

export function quantityProblem(typed: string, { allowFractions, allowZero = false }: QuantityRule): string | null {
  const text = typed.trim()
  const value = Number(text)
  if (text === '' || !Number.isFinite(value) || value < 0 || (value === 0 && !allowZero)) return QuantityTexts.notPositive
  if (!TwoDecimals.test(text)) return QuantityTexts.decimals
  if (!allowFractions && !Number.isInteger(value)) return QuantityTexts.whole
  return null
}
