// Money is compared in the currency's minor units, never as floating major amounts.

export const DefaultDecimalPlaces = 2
const MaxDecimalPlaces = 6

// The currency's decimal places when they are an integer from 0 to 6, else 2.
export function decimalPlacesOf(value: unknown): number {
  return typeof value === 'number' && Number.isInteger(value) && value >= 0 && value <= MaxDecimalPlaces
    ? value
    : DefaultDecimalPlaces
}

// round(amount × 10^d); the product is first cut to 15 significant digits so
// binary noise (1.005 × 100 = 100.49999…) does not decide the rounding.
export function toMinorUnits(amount: number, places: number = DefaultDecimalPlaces): number {
  if (!Number.isFinite(amount)) return 0
  const scaled = Number((amount * 10 ** places).toPrecision(15))
  return Math.sign(scaled) * Math.round(Math.abs(scaled))
}

export function fromMinorUnits(minor: number, places: number = DefaultDecimalPlaces): number {
  return minor / 10 ** places
}

// The amount rounded to the currency's minor unit, in major units.
export function roundMoney(amount: number, places: number = DefaultDecimalPlaces): number {
  return fromMinorUnits(toMinorUnits(amount, places), places)
}

// cost + cost × markup / 100, rounded half up to the minor unit as money is:
// 10.05 at 10 % is 11.06, 2.50 at 10.2 % is 2.76.
export function markedUpPrice(cost: number, markup: number, places: number = DefaultDecimalPlaces): number {
  return roundMoney((cost * (100 + markup)) / 100, places)
}
