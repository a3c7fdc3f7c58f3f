import { virtualized, type DataColumn, type DataColumns } from '../../../kit/dataPage/index.ts'
import type { StockRow } from '../../../shared/stock/stockList.ts'

// The stock list's table: every result virtualised, however few its rows.
export const storeStocksTable = (columns: readonly DataColumn<StockRow>[]): DataColumns<StockRow> => virtualized(columns, 120)
