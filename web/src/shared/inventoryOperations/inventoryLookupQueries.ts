import { queryOptions, useQuery } from '@tanstack/react-query'
import { loadInventoryLookups, type InventoryLookups, type LookupKind } from './inventoryLookups.ts'
import { inventoryLookupKeys } from './keys.ts'

export const InventoryLookupQueries = {
  // One entry per set of kinds, whatever order a page names them in.
  lookups: (kinds: readonly LookupKind[]) =>
    queryOptions({ queryKey: inventoryLookupKeys.list([...kinds].sort()), queryFn: () => loadInventoryLookups(kinds), retry: false, staleTime: 5 * 60_000 }),
}

const Empty: InventoryLookups = { stores: [], suppliers: [], products: [], transactors: [] }

export function useInventoryLookups(kinds: readonly LookupKind[]): InventoryLookups {
  return useQuery(InventoryLookupQueries.lookups(kinds)).data ?? Empty
}
