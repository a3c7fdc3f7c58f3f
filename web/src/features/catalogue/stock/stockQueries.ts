import { useQuery, useQueryClient, type QueryClient } from '@tanstack/react-query'
import { useKeyedWrite } from '../../../shared/attemptKeys/index.ts'
import { stockKeys } from '../../../shared/stock/keys.ts'
import { useStockList } from '../../../shared/stock/stockList.ts'
import { adjustmentTypeKeys } from '../queryKeys.ts'
import { StockService, type StockAdjustment } from './stockService.ts'

const Minute = 60_000

// The stock list of the stock pages, read without the analytics.
export const useStocks = () => useStockList(false)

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

// An adjustment is a keyed write under its `uniqueReference`: after no answer
// the stock is read again and the same adjustment is offered, never sent on its own.
export function useAdjustStock(productId: number) {
  const client = useQueryClient()
  return useKeyedWrite<Omit<StockAdjustment, 'uniqueReference'>, unknown>({
    kind: 'stock-adjustment',
    scope: String(productId),
    field: 'uniqueReference',
    send: (adjustment, signal) => StockService.adjustStock({ ...adjustment, uniqueReference: adjustment.uniqueReference ?? '' }, signal),
    reload: () => reloadStock(client),
  })
}
