import { queryOptions, useQuery } from '@tanstack/react-query'
import { stockKeys } from './keys.ts'
import { getStocks } from './stockList.ts'

const Minute = 60_000

// The query options of the stock figures several features read.
export const StockQueries = {
  list: (advance: boolean) => queryOptions({ ...getStocks.query(stockKeys.list({ advance }), { params: { advance } }), staleTime: 5 * Minute, gcTime: 15 * Minute }),
}

export const useStockList = (advance: boolean) => useQuery(StockQueries.list(advance))
