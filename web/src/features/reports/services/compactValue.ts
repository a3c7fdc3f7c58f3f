export interface CompactValue {
  text: string
  fullText?: string
}

const Units: readonly [number, string][] = [
  [1_000_000_000, 'B'],
  [1_000_000, 'M'],
  [1_000, 'K'],
]

const oneDecimal = (value: number): string => {
  const text = (Math.round(value * 10) / 10).toFixed(1)
  return text.endsWith('.0') ? text.slice(0, -2) : text
}

// A short amount for a card: the currency sign kept, large amounts in K, M or B
// with the full amount beside them.
export function compactValue(amount: number, format: (amount: number) => string): CompactValue {
  const absolute = Math.abs(amount)
  const sign = amount < 0 ? '-' : ''
  const full = format(absolute)
  const prefix = /^[^\d]*/.exec(full)?.[0] ?? ''
  const unit = Units.find(([size]) => absolute >= size)
  if (!unit) return { text: `${sign}${prefix}${oneDecimal(absolute)}` }
  return { text: `${sign}${prefix}${oneDecimal(absolute / unit[0])}${unit[1]}`, fullText: `${sign}${full}` }
}
