import { DefaultDecimalPlaces, toMinorUnits } from './minorUnits.ts'

// Quantities are kept to four decimals.
const QuantityPlaces = 4
const QuantityScale = 10n ** BigInt(QuantityPlaces)

// quantity × unit price in the currency's minor units, computed exactly and
// rounded half up once: 0.25 × 40.10 is 10.03 (1003), 3 × 0.1 is 0.30 (30).
export function lineAmountInMinorUnits(quantity: number, price: number, places: number = DefaultDecimalPlaces): bigint {
  const product = BigInt(toMinorUnits(quantity, QuantityPlaces)) * BigInt(toMinorUnits(price, places))
  const size = product < 0n ? -product : product
  const rounded = (size * 2n + QuantityScale) / (QuantityScale * 2n)
  return product < 0n ? -rounded : rounded
}

// The lines' amounts added in minor units.
export function linesTotalInMinorUnits(lines: Iterable<{ quantity: number; price: number }>, places: number = DefaultDecimalPlaces): bigint {
  let total = 0n
  for (const line of lines) total += lineAmountInMinorUnits(line.quantity, line.price, places)
  return total
}
