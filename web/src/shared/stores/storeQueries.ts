import { queryOptions, useQuery } from '@tanstack/react-query'
import { storeKeys } from './keys.ts'
import { fetchAllStores, fetchStores, storesOf } from './storeList.ts'

// The query options of the store lists; a failure is shown, not retried.
export const StoreQueries = {
  shops: () => queryOptions({ queryKey: storeKeys.list('shops'), queryFn: async () => storesOf(await fetchStores()), retry: false }),
  all: () => queryOptions({ queryKey: storeKeys.list('all'), queryFn: async () => storesOf(await fetchAllStores()), retry: false }),
}

// The shops, read once a picker opens.
export const useShops = () => useQuery(StoreQueries.shops())
