// Reservation money is counted in whole ten-thousandths, never as floating
// amounts: a figure that cannot be held exactly to four decimals is not used.

export type Units = number

const Scale = 10_000
const DecimalText = /^(\d+)(?:\.(\d{1,4}))?$/

// A non-negative decimal text of at most four fractional digits, as units.
export function unitsOfText(text: string): Units | null {
  const found = DecimalText.exec(text.trim())
  if (found === null) return null
  const whole = Number(found[1])
  const fraction = Number((found.at(2) ?? '').padEnd(4, '0'))
  const units = whole * Scale + fraction
  return Number.isSafeInteger(whole) && Number.isSafeInteger(units) ? units : null
}

// An amount as the service sent it (a JSON number, or a text).
export function unitsOfAmount(value: unknown): Units | null {
  if (typeof value === 'string') return unitsOfText(value)
  if (typeof value !== 'number' || !Number.isFinite(value) || value < 0) return null
  // The shortest text that reads back as the number: what the service wrote.
  return unitsOfText(String(value).includes('e') ? '' : String(value))
}

// The amount to send: the nearest number to the exact decimal, which JSON writes as that decimal.
export const amountOfUnits = (units: Units): number => units / Scale

function grouped(whole: number): string {
  return String(whole).replace(/\B(?=(\d{3})+(?!\d))/g, ',')
}

// Two decimals when the amount has none beyond cents, else four.
export function moneyText(units: Units): string {
  const whole = Math.floor(units / Scale)
  const fraction = String(units % Scale).padStart(4, '0')
  return `${grouped(whole)}.${units % 100 === 0 ? fraction.slice(0, 2) : fraction}`
}

// A received amount for display; one that cannot be held exactly shows as it came, in brackets.
export function receivedMoneyText(value: unknown): string {
  const units = unitsOfAmount(value)
  return units === null ? `(${String(value)})` : moneyText(units)
}
