import { roundMoney } from '../money/index.ts'

// A typed amount as a number; an empty entry is NaN, like an unreadable one.
export const typedNumber = (typed: string): number => (typed.trim() === '' ? NaN : Number(typed))

export const isPositive = (typed: string): boolean => {
  const value = typedNumber(typed)
  return Number.isFinite(value) && value > 0
}

// An amount written with two decimals, rounded as money is.
export const twoDecimals = (value: number): string => roundMoney(value).toFixed(2)
