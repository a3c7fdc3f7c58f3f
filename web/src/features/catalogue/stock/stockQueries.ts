import { useMutation, useQuery, useQueryClient, type QueryClient } from '@tanstack/react-query'
import { stockKeys } from '../../../shared/stock/keys.ts'
import { adjustmentTypeKeys } from '../queryKeys.ts'
import { StockService, type StockAdjustment } from './stockService.ts'

const Minute = 60_000

export function useStocks() {
  return useQuery({ queryKey: stockKeys.list({ advance: false }), queryFn: () => StockService.getStocks(false), staleTime: 5 * Minute, gcTime: 15 * Minute })
}

export function useAdjustmentTypes(enabled: boolean) {
  return useQuery({ queryKey: adjustmentTypeKeys.lists(), queryFn: StockService.getAdjustmentTypes, staleTime: 30 * Minute, enabled })
}

// Refetches every stock list and marks every other stock figure (movements,
// the stock summary) stale; a failed refetch is thrown so the caller can say
// the figures may be stale.
export const reloadStock = (client: QueryClient): Promise<unknown> =>
  Promise.all([
    client.refetchQueries({ queryKey: stockKeys.lists() }, { throwOnError: true }),
    client.invalidateQueries({ queryKey: stockKeys.allMovements() }),
    client.invalidateQueries({ queryKey: stockKeys.summaries() }),
  ])

// Every adjustment carries its attempt key, so a repeat after a lost reply is
// recognised by the service: it may be retried once.
export function useAdjustStock() {
  const client = useQueryClient()
  return { client, adjust: useMutation({ retry: 1, mutationFn: (adjustment: StockAdjustment) => StockService.adjustStock(adjustment) }) }
}
