import { csvText } from '../../../platform/export/csv.ts'
import type { StockRow, StockStore } from '../../../shared/stock/stockList.ts'
import { AnalyticsColumns, OptionalColumns, type OptionalColumn } from './stockColumns.ts'
import { quantityOf, stockState } from './stockRows.ts'

export interface StockCsvOptions {
  canSeeCost: boolean
  columns: readonly OptionalColumn[]
  advanced: boolean
  // The stores of the outlet filter (every store without one).
  stores: readonly StockStore[]
  outlet: readonly StockStore[] | null
}

const number = (value: number | null): string => (value === null ? '' : String(value))

// The stock list as a spreadsheet: a cell is quoted only when it must be,
// rows end with a line feed, costs only for those who may see them.
export function stockCsv(rows: readonly StockRow[], options: StockCsvOptions): string {
  const chosen = OptionalColumns.filter((column) => options.columns.includes(column.id))
  const analytics = options.advanced ? AnalyticsColumns : []
  const header = [
    'Product ID',
    'Code',
    'Description',
    'Category',
    'Department',
    'Manufacturer',
    'Last Supplier',
    ...(options.canSeeCost ? ['Cost Price'] : []),
    'Selling Price',
    'Markup %',
    'Margin %',
    'Total Qty',
    'Reorder Qty',
    'On Order',
    'In Order',
    'Validity (days)',
    'Status',
    ...chosen.map((column) => column.header),
    ...analytics.map((column) => column.header),
    ...options.stores.map((store) => store.name),
  ]
  const lines = rows.map((row) => {
    const quantity = quantityOf(row, options.outlet)
    return [
      String(row.productId),
      row.code,
      row.description,
      row.category,
      row.department,
      row.manufacturer,
      row.lastSupplier,
      ...(options.canSeeCost ? [number(row.cost)] : []),
      number(row.price),
      number(row.markup),
      number(row.margin),
      String(quantity),
      number(row.totalReorderQty),
      number(row.totalOrderQty),
      number(row.qtyInOrder),
      number(row.validity),
      stockState(quantity, row.totalReorderQty),
      ...chosen.map((column) => column.value(row)),
      ...analytics.map((column) => column.value(row)),
      ...options.stores.map((store) => String(row.storeQuantities[String(store.storeId)] ?? 0)),
    ]
  })
  return csvText([header, ...lines], { quoting: 'needed', lineBreak: '\n' })
}
