import { RecalledType, type RecalledDocument } from '../cart/index.ts'
import type { PriceProfile } from '../salesModel.ts'
import type { SalesProduct } from '../salesProduct.ts'

// Texts the panels build from their data.

export const WholesaleProfile: PriceProfile = { id: -2, description: 'Wholesale' }

export const pricingSetText = (profile: PriceProfile): string => `Pricing set to: ${profile.description || 'Default Price Profile'}`

export const stockText = (product: SalesProduct): string =>
  product.type === 1 ? 'Service - Always Available' : `${String(product.currentStock)} / ${String(product.totalStock)} ${product.unit}`.trim()

export const levelAboveText = (price: string): string => `Price level is higher than the normal unit price of ${price}. You can continue if intentional.`

export function recalledKind(document: RecalledDocument): string {
  if (document._invoiceIds !== undefined || document._layawayIds !== undefined) return 'Invoice'
  if (document.typeId === RecalledType.Layaway) return 'Layaway'
  if (document.typeId === RecalledType.Proforma) return 'Proforma'
  if (document.typeId === RecalledType.PreSale) return 'Pre-Sale'
  return 'Invoice'
}
