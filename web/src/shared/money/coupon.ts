// A coupon value rounded to 2 decimals half up on its decimal text, so 100.005
// counts as 100.01 although its binary value lies just below. A value that is
// not a positive finite number counts as 0.
export function roundCouponValue(value: unknown): number {
  const text = typeof value === 'string' ? value.trim() : typeof value === 'number' ? decimalText(value) : ''
  const number = text === '' ? Number.NaN : Number(text)
  if (!Number.isFinite(number) || number <= 0) return 0
  const match = /^(\d+)(?:\.(\d*))?$/.exec(text)
  if (!match) return Math.round(number * 100) / 100
  const fraction = (match.at(2) ?? '').padEnd(3, '0')
  const hundredths = BigInt(match[1] + fraction.slice(0, 2))
  const roundUp = Number(fraction.charAt(2)) >= 5
  return Number(hundredths + (roundUp ? 1n : 0n)) / 100
}

// The number's own decimal text, without an exponent for small values.
function decimalText(number: number): string {
  const text = String(number)
  return /e-/.test(text) ? number.toFixed(20) : text
}
