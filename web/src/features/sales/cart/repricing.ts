import type { SalesProduct } from '../salesProduct.ts'
import { isWholesaleLine, productKeyOf, type CartLine } from './cartLine.ts'

// The cart's prices after the catalogue reloads.

export interface CatalogueReload {
  products: readonly SalesProduct[]
  // The profile the catalogue was loaded under, and whether it differs from the previous one.
  profileId: number
  profileChanged: boolean
}

const catalogueIndex = (products: readonly SalesProduct[]): Map<string, SalesProduct> => new Map(products.map((product) => [product.id, product]))

// Under another profile every line but the wholesale ones takes the new
// catalogue price and loses its recalled price (a manual price included: the
// cashier was told every price changes). Under the same profile only lines
// recalled under it are looked at, and they keep their recalled price in effect.
export function repriceLines(lines: readonly CartLine[], reload: CatalogueReload): CartLine[] {
  const byId = catalogueIndex(reload.products)
  return lines.map((line) => {
    const product = byId.get(productKeyOf(line))
    const fresh = product ? product.sellingPrice || product.price : null
    if (reload.profileChanged) {
      if (isWholesaleLine(line)) return line
      if (fresh === null) return { ...line, recalledPrice: null }
      return { ...line, price: fresh, sellingPrice: fresh, effectivePrice: fresh, recalledPrice: null, priceAdjusted: false, originalPrice: undefined, skipPriceLevels: false }
    }
    if (line.recalledProfileId !== reload.profileId || fresh === null) return line
    if (isWholesaleLine(line) || line.priceAdjusted === true || line.price === fresh) return line
    return { ...line, price: fresh, sellingPrice: fresh, effectivePrice: line.recalledPrice ?? fresh }
  })
}

// Choosing a profile drops every line's recalled price.
export const dropRecalledPrices = (lines: readonly CartLine[]): CartLine[] => lines.map((line) => ({ ...line, recalledPrice: null }))
