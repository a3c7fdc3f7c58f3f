import type { ConsumableProduct } from './expenseService.ts'
import { dayValue, WholeQuantitiesText } from './expenseForm.ts'

export interface ConsumableLine {
  stockId: number | null
  productId: number
  name: string
  available: number
  cost: number
  quantity: string
  categoryId: string
}

export interface ConsumableDraft {
  date: string
  outletId: string
  storeId: string
  transactorId: string
  remarks: string
  lines: ConsumableLine[]
}

export const LinkedElsewhereText = ' · linked to a different category'

// A product with nothing in stock at the store cannot be used.
export const canPick = (product: ConsumableProduct): boolean => product.available > 0

// Marked when the product is linked to a category other than the one chosen.
export const linkedElsewhere = (product: ConsumableProduct, categoryId: string): boolean =>
  categoryId !== '' && product.categoryId !== null && product.categoryId > 0 && String(product.categoryId) !== categoryId

// Each product once, with quantity 1, under the chosen category, else the one it is linked to.
export function withProduct(lines: readonly ConsumableLine[], product: ConsumableProduct, categoryId: string): ConsumableLine[] {
  if (!canPick(product) || lines.some((line) => line.productId === product.productId)) return [...lines]
  const linked = product.categoryId !== null && product.categoryId > 0 ? String(product.categoryId) : ''
  return [...lines, { stockId: product.stockId, productId: product.productId, name: product.name, available: product.available, cost: product.cost, quantity: '1', categoryId: categoryId === '' ? linked : categoryId }]
}

const quantityOf = (line: ConsumableLine): number => Number(line.quantity)
// A line left at 0 or empty is not used.
const countedLines = (lines: readonly ConsumableLine[]): ConsumableLine[] => lines.filter((line) => line.quantity.trim() !== '' && quantityOf(line) > 0)

// The first reason the use cannot be recorded, in the order the user is told.
export function consumableRefusal(draft: ConsumableDraft): string | null {
  if (draft.storeId === '') return 'Select a store.'
  const counted = countedLines(draft.lines)
  if (counted.length === 0) return 'Add at least one product with a quantity.'
  if (draft.date === '') return 'Date is required.'
  if (counted.some((line) => !Number.isInteger(quantityOf(line)))) return WholeQuantitiesText
  if (counted.some((line) => quantityOf(line) > line.available)) return 'One or more products do not have enough stock at this store.'
  if (counted.some((line) => line.categoryId === '')) return 'Every product needs an expense category.'
  return null
}

const idOrNull = (value: string): number | null => (value === '' ? null : Number(value))

export const consumableBody = (draft: ConsumableDraft, outletName: string): Record<string, unknown> => ({
  date: dayValue(draft.date),
  remarks: draft.remarks.trim() === '' ? 'Consumable expense' : draft.remarks,
  outletId: idOrNull(draft.outletId),
  outletName,
  transactorId: idOrNull(draft.transactorId),
  storeId: Number(draft.storeId),
  items: countedLines(draft.lines).map((line) => ({ stockId: line.stockId, productId: line.productId, quantity: quantityOf(line), cost: line.cost, expenseAccountId: Number(line.categoryId) })),
})
