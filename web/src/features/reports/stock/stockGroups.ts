import { stockNumber as num, unitsOf, type ProductRow } from './stockMovements.ts'

export interface StockGroup {
  name: string
  products: number
  supply: number
  sales: number
  refund: number
  transferIn: number
  transferOut: number
  adjustIn: number
  adjustOut: number
  giftOut: number
  opening: number
  closing: number
  openingValue: number
  closingValue: number
}

const valueOf = (row: ProductRow, valueKey: string, balanceKey: string): number =>
  row[valueKey] !== undefined && row[valueKey] !== null ? num(row[valueKey]) : num(row[balanceKey]) * num(row.costPrice)

// The shown rows summed per category or department ("(None)" when empty), sorted by name.
export function groupStockRows(rows: readonly ProductRow[], by: 'category' | 'department'): StockGroup[] {
  const groups = new Map<string, StockGroup>()
  for (const row of rows) {
    const name = typeof row[by] === 'string' && row[by] !== '' ? row[by] : '(None)'
    const group = groups.get(name) ?? { name, products: 0, supply: 0, sales: 0, refund: 0, transferIn: 0, transferOut: 0, adjustIn: 0, adjustOut: 0, giftOut: 0, opening: 0, closing: 0, openingValue: 0, closingValue: 0 }
    group.products += 1
    for (const key of ['supply', 'sales', 'transferIn', 'transferOut', 'adjustIn', 'adjustOut', 'giftOut'] as const) group[key] += unitsOf(row, key)
    group.refund += unitsOf(row, 'salesRefund')
    group.opening += num(row.openingBalance)
    group.closing += num(row.closingBalance)
    group.openingValue += valueOf(row, 'openingValue', 'openingBalance')
    group.closingValue += valueOf(row, 'closingValue', 'closingBalance')
    groups.set(name, group)
  }
  return [...groups.values()].sort((a, b) => a.name.localeCompare(b.name))
}
