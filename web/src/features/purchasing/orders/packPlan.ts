// How many of a product are ordered: the base quantity as it is, or rounded
// up to whole packs of one of the product's wholesale offerings.

export interface PackOffering {
  priceId: number
  description: string
  packSize: number
}

export interface PackPlan {
  offerings: readonly PackOffering[]
  selectedPriceId: number | null
  packSize: number | null
  packCount: number | null
  finalQuantity: number
  breakdown: string
  preferenceUnavailable: boolean
}

export const PreferenceUnavailableText = 'Saved pack unavailable; using base units'

export function packPlan(baseQuantity: number, offerings: readonly PackOffering[], preferredPriceId: number | null): PackPlan {
  const pack = preferredPriceId === null ? undefined : offerings.find((offering) => offering.priceId === preferredPriceId && offering.packSize > 0)
  const preferenceUnavailable = preferredPriceId !== null && pack === undefined
  if (pack === undefined) {
    return { offerings, selectedPriceId: null, packSize: null, packCount: null, finalQuantity: baseQuantity, breakdown: `${String(baseQuantity)} base units`, preferenceUnavailable }
  }
  const packCount = Math.ceil(baseQuantity / pack.packSize)
  const finalQuantity = packCount * pack.packSize
  return {
    offerings,
    selectedPriceId: pack.priceId,
    packSize: pack.packSize,
    packCount,
    finalQuantity,
    breakdown: `${String(packCount)} ${packCount === 1 ? 'pack' : 'packs'} × ${String(pack.packSize)} = ${String(finalQuantity)} units`,
    preferenceUnavailable,
  }
}
