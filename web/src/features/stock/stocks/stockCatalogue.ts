import type { ComponentType } from 'react'
import type { StockRow, StockStore } from '../../../shared/stock/stockList.ts'

// What the catalogue lends the stock list, handed in by `app/`: the stock list
// is a second entry to product administration, with the catalogue's row menu,
// bulk bar and product pages.
export interface StockCatalogue {
  // A row's menu; `onOpen` opens one of the product pages ("details/12").
  RowActions: ComponentType<{ row: StockRow; stores: readonly StockStore[]; onOpen: (path: string) => void }>
  BulkBar: ComponentType<{ selected: readonly StockRow[]; onDone: () => void }>
  // The product pages under `base`, the list's own address.
  ProductPages: ComponentType<{ base: string }>
}
