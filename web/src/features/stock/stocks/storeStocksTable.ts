import { virtualized, type DataColumn, type DataColumns } from '../../../kit/dataPage/index.ts'
import type { StockRow } from '../../../shared/stock/stockList.ts'

// The stock list's table: virtualised above 200 rows.
export const storeStocksTable = (columns: readonly DataColumn<StockRow>[], count: number): DataColumns<StockRow> => (count > 200 ? virtualized(columns, 120) : columns)
