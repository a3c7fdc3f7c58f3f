import { queryOptions } from '@tanstack/react-query'
import { OnDevice } from '../../platform/query/onDevice.ts'
import { SettingsService } from '../../platform/settings/settingsService.ts'
import { productKeys } from '../../shared/products/keys.ts'
import { readAgents } from './agents/salesAgents.ts'
import { PriceLevelService } from './priceLevels.ts'
import { salesKeys } from './queryKeys.ts'
import type { PriceProfile } from './salesModel.ts'
import type { SalesProduct } from './salesProduct.ts'
import { fetchCategories, fetchPriceProfiles, fetchSalesAgents } from './salesReads.ts'

function profilesOf(records: readonly Record<string, unknown>[]): PriceProfile[] {
  return records.flatMap((record) => {
    const id = Number(record.id ?? record.Id)
    const description = record.description ?? record.Description
    return Number.isInteger(id) && id > 0 ? [{ id, description: typeof description === 'string' ? description : `Price profile ${String(id)}` }] : []
  })
}

// The query options of the selling screens' reads.
export const SalesQueries = {
  // The staff a sale can be credited to, for the outlet chosen now.
  agents: () => queryOptions({ queryKey: salesKeys.agents(SettingsService.getScope()), queryFn: async () => readAgents(await fetchSalesAgents()) }),
  // The price profiles the service lists (ids above 0).
  priceProfiles: () => queryOptions({ queryKey: salesKeys.priceProfiles(), queryFn: async () => profilesOf(await fetchPriceProfiles()), retry: false }),
  priceLevels: () => queryOptions({ queryKey: salesKeys.priceLevels(), queryFn: PriceLevelService.fetchPriceLevels }),
  // The categories as the device last read them: shown offline too.
  categories: () => queryOptions({ queryKey: salesKeys.categories(), queryFn: () => fetchCategories(), networkMode: 'always', staleTime: Number.POSITIVE_INFINITY }),
  // The till's catalogue of one selling context, held on the device; `load` reads it (from the
  // local database first) and leaves the list held when nothing new applies.
  tillCatalogue: (contextKey: string, load: (signal: AbortSignal) => Promise<SalesProduct[]>, enabled: boolean) =>
    queryOptions({ queryKey: productKeys.till(contextKey), enabled, ...OnDevice, staleTime: 0, gcTime: 0, queryFn: ({ signal }) => load(signal) }),
}
