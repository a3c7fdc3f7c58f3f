import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useCallback, useEffect, useMemo } from 'react'
import { LocalDatabase } from '../../platform/storage/localDatabase.ts'
import { publishCatalogueContext } from './catalogueContext.ts'
import { fetchProductsWithCurrentSettings, mergedInto, type CatalogueResult, type RequestContext } from './catalogueCache.ts'
import { productKeys } from '../../shared/products/keys.ts'
import { getCatalogueContextKey, getCurrentStore, getDepartmentIds, getPriceProfile } from './selections.ts'
import type { SalesStore } from './salesModel.ts'
import type { SalesProduct } from './salesProduct.ts'
import { SalesQueries } from './salesQueries.ts'

export interface SalesCatalogueOptions {
  store?: SalesStore | null
  labMode?: boolean
  wholesaleMode?: boolean
}

const isOnline = (): boolean => typeof navigator === 'undefined' || navigator.onLine

// A delta merged into the list the screen holds: removed products dropped, and
// after an eligibility check only the eligible ones kept.
export function mergeDelta(list: readonly SalesProduct[], result: CatalogueResult): SalesProduct[] {
  const merged = mergedInto(list, result.products)
  if (result.eligibleIds) {
    const eligible = new Set(result.eligibleIds)
    for (const id of merged.keys()) if (!eligible.has(id)) merged.delete(id)
  }
  return [...merged.values()]
}

// The catalogue of the selling screens, held in the query cache for the
// current context and served from the local database first.
export function useSalesCatalogue({ store: given = null, labMode = false, wholesaleMode = false }: SalesCatalogueOptions = {}) {
  const queryClient = useQueryClient()
  const store = given ?? getCurrentStore()
  const profileId = getPriceProfile().id
  const departments = getDepartmentIds()
  const departmentText = departments.join(',')
  const contextKey = store ? getCatalogueContextKey({ storeId: store.id, profileId, departmentIds: departments, labMode, wholesaleMode }) : ''
  const queryKey = useMemo(() => productKeys.till(contextKey), [contextKey])

  useEffect(() => {
    if (!given) return
    return publishCatalogueContext({ store: given, profileId, departmentIds: departmentText === '' ? [] : departmentText.split(',').map(Number), labMode, wholesaleMode })
  }, [given, profileId, departmentText, labMode, wholesaleMode])

  const download = useCallback(
    (lastTime: string | null, forceRefresh: boolean, signal?: AbortSignal, useCacheOnError = true): Promise<CatalogueResult> => {
      const requestContext: RequestContext = { store, profileId, departmentIds: departmentText === '' ? [] : departmentText.split(',').map(Number), signal }
      return fetchProductsWithCurrentSettings({ forceRefresh, lastTime, labMode, wholesaleMode, useCacheOnError, requestContext })
    },
    [store, profileId, departmentText, labMode, wholesaleMode],
  )

  const refetchWithTimestamp = useCallback(
    async (time: string): Promise<CatalogueResult> => {
      const result = await download(time, true)
      if (result.applied) queryClient.setQueryData<SalesProduct[]>(queryKey, (list) => mergeDelta(list ?? [], result))
      return result
    },
    [download, queryClient, queryKey],
  )

  const load = async (signal: AbortSignal): Promise<SalesProduct[]> => {
    const previous = queryClient.getQueryData<SalesProduct[]>(queryKey)
    const result = await download(null, false, signal)
    if (!result.applied) return previous ?? []
    if (result.fromCache && isOnline()) {
      void LocalDatabase.getLastFetchTimestamp()
        .then((time) => (typeof time === 'string' && time !== '' ? refetchWithTimestamp(time) : undefined))
        .catch((error: unknown) => {
          console.error('Product catalogue catch-up failed:', error)
        })
    }
    return result.products
  }
  const query = useQuery(SalesQueries.tillCatalogue(contextKey, load, store !== null))

  // A whole new catalogue from the service, replacing the cached one only once
  // it has arrived: a failed refresh rejects and keeps what the till sells from.
  const refetch = useCallback(async () => {
    const result = await download(null, true, undefined, false)
    if (result.applied) queryClient.setQueryData<SalesProduct[]>(queryKey, result.products)
  }, [download, queryClient, queryKey])

  return { products: query.data ?? [], isLoading: store !== null && query.data === undefined, isFetching: query.isFetching, error: query.error, refetch, refetchWithTimestamp, contextKey }
}
