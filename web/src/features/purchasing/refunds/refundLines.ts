import { readNumber, type OperationRow } from '../../../shared/inventoryOperations/operationReplies.ts'
import { quantityText } from '../../../shared/format/formatters.ts'

// The lines of a supply refund: what can go back to the supplier per product
// and store, the checks of a return quantity, and the returns they make.

export const RefundReasons = ['Damaged', 'Expired', 'Slow moving', 'Supplier agreement', 'Incorrect supply', 'Other'] as const
export type RefundReason = (typeof RefundReasons)[number]

export interface RefundRow {
  id: string
  productId: number
  code: string
  description: string
  storeId: number
  store: string
  stockId: number
  unitCost: number
  // Stock of that purchase still in the store.
  availableQuantity: number
  allowFractions: boolean
  // The product's available quantity over all its rows.
  totalQuantity: number
  // When one invoice is chosen: that product's quantity for that store on it.
  purchasedQuantity: number | null
}

export interface RefundLine extends RefundRow {
  returnQuantity: number
  reason: RefundReason
  remarks: string
}

export const lineId = (productId: number, storeId: number): string => `${String(productId)}:${String(storeId)}`

const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '')
const number = (value: unknown): number => readNumber(value) ?? 0

// The service's rows, one per product and store (rows of the same product and
// store are taken together), each with its product's total.
export function refundRows(rows: readonly OperationRow[], purchased: ReadonlyMap<string, number> | null = null): RefundRow[] {
  const byLine = new Map<string, RefundRow>()
  for (const row of rows) {
    const productId = number(row.productId)
    const storeId = number(row.storeId)
    const id = lineId(productId, storeId)
    if (purchased !== null && !purchased.has(id)) continue
    const available = number(row.availableQuantity)
    const held = byLine.get(id)
    if (held) {
      held.availableQuantity += available
      continue
    }
    byLine.set(id, {
      id,
      productId,
      code: text(row.code),
      description: text(row.description),
      storeId,
      store: text(row.store),
      stockId: number(row.stockId),
      unitCost: number(row.unitCost),
      availableQuantity: available,
      allowFractions: row.allowFractions !== false,
      totalQuantity: 0,
      purchasedQuantity: purchased?.get(id) ?? null,
    })
  }
  const lines = [...byLine.values()]
  const totals = new Map<number, number>()
  for (const line of lines) totals.set(line.productId, (totals.get(line.productId) ?? 0) + line.availableQuantity)
  return lines.map((line) => ({ ...line, totalQuantity: totals.get(line.productId) ?? 0 }))
}

export const newLine = (row: RefundRow): RefundLine => ({ ...row, returnQuantity: 0, reason: 'Damaged', remarks: '' })

// The most that may go back: what is in the store, and no more than the invoice bought.
export function mostReturnable(row: RefundRow): number {
  const most = Math.max(Math.min(row.availableQuantity, row.purchasedQuantity ?? Infinity), 0)
  return row.allowFractions ? most : Math.floor(most + 1e-9)
}

export const reasonProblem = (reason: RefundReason, remarks: string): string | null =>
  reason === 'Other' && remarks.trim() === '' ? 'Explain the reason when Other is selected.' : null

export function lineProblem(line: RefundLine): string | null {
  const quantity = line.returnQuantity
  if (!Number.isFinite(quantity) || quantity <= 0) return 'Enter a quantity greater than zero.'
  if (!line.allowFractions && !Number.isInteger(quantity)) return 'This product requires a whole quantity.'
  if (quantity > line.availableQuantity) return `Only ${quantityText(line.availableQuantity)} is available at this store.`
  if (line.purchasedQuantity !== null && quantity > line.purchasedQuantity) return `Only ${quantityText(line.purchasedQuantity)} was purchased on this invoice.`
  return reasonProblem(line.reason, line.remarks)
}

// "Refund All": every row at its most, under one shared reason; rows with nothing to return are left out.
export function refundAll(rows: readonly RefundRow[], reason: RefundReason, remarks: string): RefundLine[] {
  return rows.flatMap((row) => {
    const returnQuantity = mostReturnable(row)
    return returnQuantity > 0 ? [{ ...row, returnQuantity, reason, remarks }] : []
  })
}

export const estimatedValue = (lines: readonly RefundLine[]): number => lines.reduce((sum, line) => sum + line.returnQuantity * line.unitCost, 0)

export const canReview = (lines: readonly RefundLine[]): boolean => lines.length > 0 && lines.every((line) => lineProblem(line) === null)

export interface StoreReturn {
  supplierId: number
  supplierName: string
  storeId: number
  posId: number
  posName: string
  date: string
  items: { productId: number; quantity: number; unitCost: number; remarks: string }[]
}

export interface ReturnContext {
  supplierId: number
  supplierName: string
  posId: number
  date: string
}

// One return per store, in the order the stores first appear.
export function storeReturns(lines: readonly RefundLine[], context: ReturnContext): StoreReturn[] {
  const byStore = new Map<number, StoreReturn>()
  for (const line of lines) {
    const held =
      byStore.get(line.storeId) ??
      byStore
        .set(line.storeId, { supplierId: context.supplierId, supplierName: context.supplierName, storeId: line.storeId, posId: context.posId, posName: line.store, date: context.date, items: [] })
        .get(line.storeId)
    held?.items.push({
      productId: line.productId,
      quantity: line.returnQuantity,
      unitCost: line.unitCost,
      remarks: line.remarks.trim() === '' ? line.reason : `${line.reason}: ${line.remarks.trim()}`,
    })
  }
  return [...byStore.values()]
}
