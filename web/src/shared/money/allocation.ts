import { DefaultDecimalPlaces, fromMinorUnits, toMinorUnits } from './minorUnits.ts'

// Spreads a whole-cart discount over the lines in proportion to their amounts,
// exactly in minor units: each line takes the floor of its share and the
// remaining units go to the largest remainders (the earlier line on a tie), so
// the shares always add up to the discount (capped at the lines' total).
export function allocateDiscount(discount: number, lineAmounts: readonly number[], places: number = DefaultDecimalPlaces): number[] {
  const weights = lineAmounts.map((amount) => BigInt(Math.max(0, toMinorUnits(amount, places))))
  const whole = weights.reduce((sum, weight) => sum + weight, 0n)
  if (whole === 0n) return lineAmounts.map(() => 0)
  const wanted = BigInt(Math.max(0, toMinorUnits(discount, places)))
  const target = wanted < whole ? wanted : whole
  const shares = weights.map((weight) => (target * weight) / whole)
  const remainders = weights.map((weight, index) => ({ index, rest: (target * weight) % whole }))
  let left = target - shares.reduce((sum, share) => sum + share, 0n)
  remainders.sort((a, b) => (a.rest === b.rest ? a.index - b.index : a.rest > b.rest ? -1 : 1))
  for (const { index } of remainders) {
    if (left === 0n) break
    shares[index] += 1n
    left -= 1n
  }
  return shares.map((share) => fromMinorUnits(Number(share), places))
}
