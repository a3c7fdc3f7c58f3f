// The per-night consumables and price-profile rates of a room type: each
// product and each profile once.

export interface ConsumableLine {
  productId: number
  quantity: number
}

export interface RateLine {
  profileId: number
  price: number
}

// A product already listed is left as it is.
export function withConsumable(lines: readonly ConsumableLine[], productId: number): ConsumableLine[] {
  return lines.some((line) => line.productId === productId) ? [...lines] : [...lines, { productId, quantity: 1 }]
}

export function withRate(lines: readonly RateLine[], profileId: number): RateLine[] {
  return lines.some((line) => line.profileId === profileId) ? [...lines] : [...lines, { profileId, price: 0 }]
}

export const ConsumableGoneText =
  'A saved consumable is no longer available. Mark it as an active Room Consumable in Products, choose another product, or remove the line before saving.'
const LinesText = 'Enter a consumable quantity above 0 and rates that are not negative.'

export function roomTypeRefusal(consumables: readonly ConsumableLine[], rates: readonly RateLine[], eligible: readonly number[]): string | null {
  if (consumables.some((line) => !eligible.includes(line.productId))) return ConsumableGoneText
  if (consumables.some((line) => !(line.quantity > 0)) || rates.some((line) => !(line.price >= 0))) return LinesText
  return null
}
