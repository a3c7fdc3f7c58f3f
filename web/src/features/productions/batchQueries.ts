import { useQuery } from '@tanstack/react-query'
import { ProductionService, type ProductionBatch } from './productionService.ts'
import { productionKeys } from './queryKeys.ts'

// One batch as the service holds it now, shown from its list row until it
// arrives: a list may carry fewer items than the record.
export function useProductionBatch(row: ProductionBatch) {
  const load = useQuery({ ...ProductionService.getProduction.query(productionKeys.detail(row.id), { params: row.id }), retry: false })
  return { batch: load.data ?? row, failed: load.isError ? load.error : null }
}
