import type { PriceAccess } from '../../shared/pricing/priceAccess.ts'
import type { CatalogueAccess } from './catalogueAccess.ts'

// What a row menu's price editor may do, or null when it is not offered.
export const rowPriceAccess = (access: CatalogueAccess): PriceAccess | null =>
  access.prices ? { seeCost: access.cost, cost: access.costChange, prices: true } : null
