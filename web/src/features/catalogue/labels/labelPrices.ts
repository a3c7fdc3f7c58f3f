import { ProductService } from '../productService.ts'

export interface LabelProduct {
  id: number
  description: string
  code: string
  price: number
}

export interface ProfilePrice {
  profileId: number
  description: string
  price: number
}

// A product's prices; `failed` when its request failed (no profiles then).
export interface LoadedPrices {
  failed: boolean
  profiles: ProfilePrice[]
}

export const MaxPriceRequests = 6

// Runs the work over the items with at most `limit` at a time, in order of start.
export async function limited<T, R>(items: readonly T[], limit: number, work: (item: T) => Promise<R>): Promise<R[]> {
  const results: R[] = new Array<R>(items.length)
  let next = 0
  const worker = async () => {
    while (next < items.length) {
      const index = next
      next += 1
      results[index] = await work(items[index])
    }
  }
  await Promise.all(Array.from({ length: Math.min(limit, items.length) }, worker))
  return results
}

export async function loadLabelPrices(products: readonly LabelProduct[]): Promise<Map<number, LoadedPrices>> {
  const loaded = await limited(products, MaxPriceRequests, async (product): Promise<LoadedPrices> => {
    try {
      return { failed: false, profiles: (await ProductService.getProductPrices(product.id)).profiles.map(({ profileId, description, price }) => ({ profileId, description, price })) }
    } catch {
      return { failed: true, profiles: [] }
    }
  })
  return new Map(products.map((product, index) => [product.id, loaded[index]]))
}

// The profiles offered: the union over the products, the first description winning.
export function offeredProfiles(prices: ReadonlyMap<number, LoadedPrices>): { profileId: number; description: string }[] {
  const offered = new Map<number, string>()
  for (const { profiles } of prices.values()) {
    for (const profile of profiles) if (!offered.has(profile.profileId)) offered.set(profile.profileId, profile.description || `Profile ${String(profile.profileId)}`)
  }
  return [...offered].map(([profileId, description]) => ({ profileId, description }))
}

const profileIdOf = (priceField: string): number | null => (priceField.startsWith('profile-') ? Number(priceField.slice('profile-'.length)) : null)

// The product's price for the chosen field; null when the profile has none for it.
export function labelPrice(product: LabelProduct, priceField: string, prices: ReadonlyMap<number, LoadedPrices>): number | null {
  const profileId = profileIdOf(priceField)
  if (profileId === null) return product.price
  return prices.get(product.id)?.profiles.find((profile) => profile.profileId === profileId)?.price ?? null
}

// The products a chosen profile cannot price (failed or missing the profile).
export const unpricedCount = (products: readonly LabelProduct[], priceField: string, prices: ReadonlyMap<number, LoadedPrices>): number =>
  profileIdOf(priceField) === null ? 0 : products.filter((product) => prices.get(product.id)?.failed !== false || labelPrice(product, priceField, prices) === null).length

export const pricingUnavailableText = (count: number): string =>
  `Cannot print with this profile: pricing is unavailable for ${String(count)} selected product${count === 1 ? '' : 's'}. Choose Retail Price or update the missing profile prices.`
