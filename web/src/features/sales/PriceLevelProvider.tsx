import { useQuery } from '@tanstack/react-query'
import { useCallback, useMemo, type ReactNode } from 'react'
import { describeError } from '../../platform/api/describeError.ts'
import { outletConfig } from './outletSettings.ts'
import { PriceLevelService, type PriceLevel } from './priceLevels.ts'
import { SalesQueries } from './salesQueries.ts'
import { getPriceProfile } from './selections.ts'
import { PriceLevelContext, type PriceLevelsValue } from './usePriceLevels.ts'

const ReloadAfterMs = 5 * 60_000
const LoadFailedText = 'Failed to load price levels'
const None: PriceLevel[] = []

// A selected price profile overrides the quantity levels unless the outlet
// lets the levels win.
function levelsApply(): boolean {
  return !(getPriceProfile().id > 0 && outletConfig().priceLevelOverProfile !== true)
}

export function PriceLevelProvider({ children }: { children: ReactNode }) {
  const query = useQuery({
    ...SalesQueries.priceLevels(),
    staleTime: ReloadAfterMs,
    retry: false,
    refetchOnWindowFocus: false,
    refetchOnReconnect: false,
  })
  const { refetch, dataUpdatedAt } = query
  const loaded = query.data ?? None

  const fetchPriceLevels = useCallback(
    async (force = false) => {
      if (!force && dataUpdatedAt > 0 && Date.now() - dataUpdatedAt < ReloadAfterMs) return
      await refetch()
    },
    [refetch, dataUpdatedAt],
  )

  const value = useMemo<PriceLevelsValue>(() => {
    const levels = (): PriceLevel[] => (levelsApply() ? loaded : None)
    return {
      priceLevels: loaded,
      loading: query.isFetching,
      error: query.error ? describeError(query.error, LoadFailedText) : null,
      lastFetched: dataUpdatedAt > 0 ? dataUpdatedAt : null,
      fetchPriceLevels,
      refreshPriceLevels: () => fetchPriceLevels(true),
      getPriceLevelsForProduct: (productKey) => PriceLevelService.getPriceLevelsForProduct(levels(), productKey),
      calculateEffectivePrice: (line, quantity) => PriceLevelService.calculateEffectivePrice(line, quantity, levels()),
      calculateCartItemPricing: (line) => PriceLevelService.calculateCartItemPricing(line, levels()),
      getPriceLevelTiers: (product) => PriceLevelService.getPriceLevelTiers(product, levels()),
      hasApplicablePriceLevels: (productKey, product) => PriceLevelService.hasApplicablePriceLevels(productKey, levels(), product),
    }
  }, [loaded, query.isFetching, query.error, dataUpdatedAt, fetchPriceLevels])

  return <PriceLevelContext.Provider value={value}>{children}</PriceLevelContext.Provider>
}
