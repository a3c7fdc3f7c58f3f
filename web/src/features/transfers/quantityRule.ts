// The rule every moved quantity passes: a positive number (zero where allowed)
// with at most two decimals, whole for a product sold in whole units.

export const QuantityTexts = {
  positive: 'Enter a quantity greater than 0.',
  decimals: 'Use no more than 2 decimal places for quantity.',
  whole: 'This product requires a whole quantity.',
} as const

const Shape = /^(\d+(\.\d{0,2})?|\.\d{1,2})$/

export function quantityProblem(value: string | number, { allowZero = false, allowFractions = true }: { allowZero?: boolean; allowFractions?: boolean } = {}): string | null {
  const text = String(value).trim()
  const number = Number(text)
  if (text === '' || !Number.isFinite(number) || number < 0 || (number === 0 && !allowZero)) return QuantityTexts.positive
  if (!Shape.test(text)) return QuantityTexts.decimals
  if (!allowFractions && !Number.isInteger(number)) return QuantityTexts.whole
  return null
}

// Cents, with the nudge that keeps 1.005 from falling to 1.00.
export const toCents = (value: number): number => Math.round((value + Number.EPSILON) * 100) / 100
