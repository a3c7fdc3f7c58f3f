import { createContext, useContext } from 'react'
import type { EffectivePrice, PricedLine, PriceLevel, PriceTier, calculateCartItemPricing } from './priceLevels.ts'

export interface PriceLevelsValue {
  priceLevels: PriceLevel[]
  loading: boolean
  error: string | null
  lastFetched: number | null
  fetchPriceLevels: (force?: boolean) => Promise<void>
  refreshPriceLevels: () => Promise<void>
  getPriceLevelsForProduct: (productKey: unknown) => PriceLevel[]
  calculateEffectivePrice: (line: PricedLine, quantity: number) => EffectivePrice
  calculateCartItemPricing: (line: PricedLine) => ReturnType<typeof calculateCartItemPricing>
  getPriceLevelTiers: (product: PricedLine) => PriceTier[]
  hasApplicablePriceLevels: (productKey: unknown, product: { type?: unknown }) => boolean
}

export const PriceLevelContext = createContext<PriceLevelsValue | null>(null)

export function usePriceLevels(): PriceLevelsValue {
  const value = useContext(PriceLevelContext)
  if (!value) throw new Error('usePriceLevels must be used within a PriceLevelProvider')
  return value
}
