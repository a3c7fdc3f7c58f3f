import type { StockRow } from '../../../shared/stock/stockList.ts'

// The columns a user may add to the stock list, remembered on the device;
// the export carries the same ones.
export type OptionalColumn =
  | 'code'
  | 'brand'
  | 'genericName'
  | 'category'
  | 'department'
  | 'manufacturer'
  | 'lastSupplier'
  | 'unit'
  | 'markup'
  | 'margin'
  | 'profit'
  | 'tags'
  | 'lastDate'
  | 'flags'
  | 'productDetails'

export const flagText = (row: StockRow): string =>
  [row.taxable ? 'Tax' : '', row.watched ? 'Watched' : '', row.online ? 'Online' : '', row.active ? '' : 'Inactive'].filter((text) => text !== '').join(', ')

const number = (value: number | null): string => (value === null ? '' : String(value))

export const OptionalColumns: readonly { id: OptionalColumn; header: string; value: (row: StockRow) => string }[] = [
  { id: 'code', header: 'Code', value: (row) => row.code },
  { id: 'brand', header: 'Brand', value: (row) => row.brand },
  { id: 'genericName', header: 'Generic Name', value: (row) => row.genericName },
  { id: 'category', header: 'Category', value: (row) => row.category },
  { id: 'department', header: 'Department', value: (row) => row.department },
  { id: 'manufacturer', header: 'Manufacturer', value: (row) => row.manufacturer },
  { id: 'lastSupplier', header: 'Last Supplier', value: (row) => row.lastSupplier },
  { id: 'unit', header: 'Unit', value: (row) => row.unit },
  { id: 'markup', header: 'Markup %', value: (row) => number(row.markup) },
  { id: 'margin', header: 'Margin %', value: (row) => number(row.margin) },
  { id: 'profit', header: 'Profit', value: (row) => number(row.profit) },
  { id: 'tags', header: 'Tags', value: (row) => row.tags },
  { id: 'lastDate', header: 'Last Used', value: (row) => row.lastDate },
  { id: 'flags', header: 'Flags', value: flagText },
  { id: 'productDetails', header: 'Product Details', value: (row) => (row.hasProductDetails ? 'Yes' : 'No') },
]

export const AnalyticsColumns: readonly { header: string; value: (row: StockRow) => string }[] = [
  { header: 'Rate/day', value: (row) => number(row.rate) },
  { header: 'Days Left', value: (row) => number(row.daysToLast) },
  { header: 'Order Days', value: (row) => number(row.orderDays) },
  { header: 'Total Days', value: (row) => number(row.totalDays) },
  { header: '% Profit', value: (row) => number(row.percentageProfit) },
  { header: 'Demand Days %', value: (row) => number(row.demandDaysPercent) },
  { header: 'Impact', value: (row) => row.impact },
  { header: 'Demand', value: (row) => row.demand },
]

// The stored choice, read leniently: unknown names are dropped.
export function readVisibleColumns(stored: string | null): OptionalColumn[] {
  if (stored === null) return []
  try {
    const value: unknown = JSON.parse(stored)
    const known = new Set<string>(OptionalColumns.map((column) => column.id))
    return Array.isArray(value) ? value.filter((id): id is OptionalColumn => typeof id === 'string' && known.has(id)) : []
  } catch {
    return []
  }
}
