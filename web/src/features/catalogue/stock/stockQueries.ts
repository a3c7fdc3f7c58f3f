import { useQuery, useQueryClient, type QueryClient } from '@tanstack/react-query'
import { figureReadBack, useWrite } from '../../../shared/attemptKeys/index.ts'
import { stockKeys } from '../../../shared/stock/keys.ts'
import { fetchStocks } from '../../../shared/stock/stockList.ts'
import { useStockList } from '../../../shared/stock/stockQueries.ts'
import { adjustmentTypeKeys } from '../queryKeys.ts'
import { adjustStock, StockService, type StockAdjustment } from './stockService.ts'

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

// The service knows an adjustment by no key: the product's quantity in its
// store, moved by exactly the adjustment, shows it landed. A product the list
// does not hold tells nothing.
async function quantityAt(adjustment: StockAdjustment): Promise<number> {
  const row = (await fetchStocks(false)).items.find((item) => item.productId === adjustment.productId)
  if (row === undefined) throw new Error('The product is not in the stock list.')
  return row.storeQuantities[String(adjustment.storeId)] ?? 0
}

export function useAdjustStock(productId: number) {
  const client = useQueryClient()
  return useWrite<StockAdjustment, unknown>({
    endpoint: adjustStock,
    kind: 'stock-adjustment',
    scope: String(productId),
    send: (adjustment, signal) => StockService.adjustStock(adjustment, signal),
    readBack: figureReadBack(quantityAt, (adjustment) => adjustment.adjustBy, null, "the product's stock in that store"),
    reload: () => reloadStock(client),
  })
}
