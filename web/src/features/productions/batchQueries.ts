import { useQuery } from '@tanstack/react-query'
import { ProductionQueries } from './productionQueries.ts'
import type { ProductionBatch } from './productionService.ts'

// One batch as the service holds it now, shown from its list row until it
// arrives: a list may carry fewer items than the record.
export function useProductionBatch(row: ProductionBatch) {
  const load = useQuery(ProductionQueries.batch(row.id))
  return { batch: load.data ?? row, failed: load.isError ? load.error : null }
}
