import type { ReportRow } from '../services/reportPage.ts'
import { stockNumber as num } from './stockMovements.ts'

const TransferOutType = 9

const isTransferOut = (item: ReportRow): boolean => item.isTransferOut === true || num(item.typeId) === TransferOutType || num(item.transferOut) > 0
const hasStockOut = (item: ReportRow): boolean => num(item.stockOut ?? item.quantityOut) > 0

// A transfer seen from a product's movements: the lines that left a store, else every line.
export function transferItems(items: readonly ReportRow[]): readonly ReportRow[] {
  const leaving = items.filter((item) => isTransferOut(item) || hasStockOut(item))
  return leaving.length > 0 ? leaving : items
}

export const transferStatusText = (status: unknown): string => (Number(status) === 1 ? 'Completed' : 'In Transit')

// A transfer's totals over the lines shown: how many, the quantity out and its net value.
export function transferTotals(items: readonly ReportRow[]): { items: number; quantity: number; net: number } {
  let quantity = 0
  let net = 0
  for (const item of items) {
    quantity += num(item.quantityOut ?? item.stockOut)
    net += num(item.net)
  }
  return { items: items.length, quantity, net }
}
