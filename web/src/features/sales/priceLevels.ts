import { z } from 'zod'
import { rebuildRows } from '../../platform/api/compressedRows.ts'
import { endpoint } from '../../platform/api/endpoint.ts'
import { AuthService, SessionExpiredText } from '../../platform/auth/authService.ts'
import { failureOf } from '../../shared/serviceCalls/failureOf.ts'
import { ColumnTable } from './readers.ts'
import { SalesServiceError } from '../../shared/serviceCalls/remoteCall.ts'
import { CartItemType } from './salesModel.ts'

// Quantity price levels: from a minimum quantity on, a product sells at the level's price.

export interface PriceLevel {
  id: unknown
  itemId: unknown
  description: string
  minimumQuantity: number
  price: number
}

export interface PricedLine {
  id?: unknown
  productKey?: unknown
  type?: unknown
  price: number
  sellingPrice?: number
  wholesaleId?: number | null
  priceAdjusted?: boolean
  // The price of a recalled invoice or layaway line.
  recalledPrice?: number | null
  name?: string
  description?: string
  quantity?: number
}

export interface EffectivePrice {
  effectivePrice: number
  appliedLevel: PriceLevel | null
  savings: number
}

const LevelRow = z
  .looseObject({ Id: z.unknown(), ItemId: z.unknown(), Description: z.unknown(), Quantity: z.unknown(), Price: z.unknown() })
  .transform((row): PriceLevel => ({
    id: row.Id,
    itemId: row.ItemId,
    description: typeof row.Description === 'string' ? row.Description : '',
    minimumQuantity: Math.trunc(Number(row.Quantity)) || 0,
    price: Number(row.Price) || 0,
  }))
const Levels = ColumnTable.transform((table) => rebuildRows(table.fields, table.data)).pipe(z.array(LevelRow))
const getPriceLevels = endpoint({ method: 'GET', path: '/sales/price-levels', reply: Levels, label: 'Price levels', read: 'envelope', options: { restartSetup: false } })

export async function fetchPriceLevels(): Promise<PriceLevel[]> {
  try {
    return await getPriceLevels()
  } catch (error) {
    console.error('PriceLevelService: Error fetching price levels:', error)
    const { status } = failureOf(error)
    if (status === 401) {
      AuthService.handleTokenExpiration()
      throw new SalesServiceError(SessionExpiredText, 401)
    }
    throw status > 0 ? new SalesServiceError(`Failed to fetch price levels: ${String(status)}`, status) : error
  }
}

const isService = (line: { type?: unknown }): boolean => Number(line.type) === CartItemType.SERVICES

export function getPriceLevelsForProduct(levels: readonly PriceLevel[], productKey: unknown): PriceLevel[] {
  return levels.filter((level) => String(level.itemId) === String(productKey)).sort((a, b) => a.minimumQuantity - b.minimumQuantity)
}

const productKeyOf = (line: PricedLine): unknown => line.productKey ?? line.id

export function calculateEffectivePrice(line: PricedLine, quantity: number, levels: readonly PriceLevel[]): EffectivePrice {
  const keep = (price: number): EffectivePrice => ({ effectivePrice: price, appliedLevel: null, savings: 0 })
  if (line.recalledPrice !== null && line.recalledPrice !== undefined && line.priceAdjusted !== true) return keep(line.recalledPrice)
  if (isService(line) || (line.wholesaleId ?? 0) > 0 || line.priceAdjusted === true) return keep(line.price)
  let applied: PriceLevel | null = null
  for (const level of getPriceLevelsForProduct(levels, productKeyOf(line))) {
    if (level.minimumQuantity > quantity) break
    applied = level
  }
  if (!applied) return keep(line.price)
  return { effectivePrice: applied.price, appliedLevel: applied, savings: Math.max(0, (line.price - applied.price) * quantity) }
}

export function calculateCartItemPricing(line: PricedLine, levels: readonly PriceLevel[]) {
  const quantity = line.quantity ?? 1
  const pricing = calculateEffectivePrice(line, quantity, levels)
  return {
    ...pricing,
    originalPrice: line.price,
    originalTotal: line.price * quantity,
    effectiveTotal: pricing.effectivePrice * quantity,
    quantity,
    productId: productKeyOf(line),
    productName: line.name ?? line.description ?? '',
  }
}

export interface PriceTier {
  minimumQuantity: number
  maximumQuantity: number | null
  price: number
  description: string
}

export function getPriceLevelTiers(product: PricedLine, levels: readonly PriceLevel[]): PriceTier[] {
  if (isService(product)) return [{ minimumQuantity: 1, maximumQuantity: null, price: product.price, description: 'Service Price (Fixed)' }]
  const own = getPriceLevelsForProduct(levels, productKeyOf(product))
  const regular: PriceTier = { minimumQuantity: 1, maximumQuantity: own.length > 0 ? own[0].minimumQuantity - 1 : null, price: product.price, description: 'Regular Price' }
  return [
    regular,
    ...own.map((level, index) => ({
      minimumQuantity: level.minimumQuantity,
      maximumQuantity: index + 1 < own.length ? own[index + 1].minimumQuantity - 1 : null,
      price: level.price,
      description: level.description || `Bulk Price ${String(index + 1)}`,
    })),
  ]
}

export function hasApplicablePriceLevels(productKey: unknown, levels: readonly PriceLevel[], product: { type?: unknown }): boolean {
  return !isService(product) && getPriceLevelsForProduct(levels, productKey).length > 0
}

export const PriceLevelService = {
  fetchPriceLevels,
  getPriceLevelsForProduct,
  calculateEffectivePrice,
  calculateCartItemPricing,
  getPriceLevelTiers,
  hasApplicablePriceLevels,
} as const
