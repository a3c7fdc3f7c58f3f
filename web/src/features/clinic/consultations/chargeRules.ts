// What a pending charge may hold before it is sent.

export const ChargeQuantityText = 'Enter a positive supported quantity; service quantities must be whole numbers.'
export const MaxChargeQuantity = 1_000_000

const ServiceType = 1

// Whole for services and for items sold whole, else in steps of 0.0001.
export function chargeQuantityOf(text: string, item: { typeId: number; allowFractions: boolean }): number | null {
  const value = Number(text.trim())
  if (text.trim() === '' || !Number.isFinite(value) || value <= 0 || value > MaxChargeQuantity) return null
  const whole = item.typeId === ServiceType || !item.allowFractions
  if (whole) return Number.isInteger(value) ? value : null
  return Math.abs(value * 10_000 - Math.round(value * 10_000)) < 1e-6 ? value : null
}

export function chargePriceOf(text: string): number | null {
  const value = Number(text.trim())
  return text.trim() !== '' && Number.isFinite(value) && value >= 0 ? value : null
}
