import { useQuery } from '@tanstack/react-query'
import { salesKeys } from '../queryKeys.ts'
import type { PriceProfile } from '../salesModel.ts'
import { fetchPriceProfiles } from '../salesReads.ts'

function profilesOf(records: readonly Record<string, unknown>[]): PriceProfile[] {
  return records.flatMap((record) => {
    const id = Number(record.id ?? record.Id)
    const description = record.description ?? record.Description
    return Number.isInteger(id) && id > 0 ? [{ id, description: typeof description === 'string' ? description : `Price profile ${String(id)}` }] : []
  })
}

// The price profiles the service lists (ids above 0).
export function usePriceProfiles(enabled = true) {
  return useQuery({ queryKey: salesKeys.priceProfiles(), queryFn: async () => profilesOf(await fetchPriceProfiles()), retry: false, enabled })
}
