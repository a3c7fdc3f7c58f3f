import { lineProblem, type PurchaseLine } from '../../../shared/stockLines/purchaseLine.ts'
import { stockAt } from '../../../shared/stockLines/purchaseProducts.ts'

export const ZeroCostText = 'An item has a zero cost — edit it and enter its real unit cost before proceeding.'

// The first problem of the purchase's lines, as Save Pending and Proceed report it.
export function firstLineProblem(lines: readonly PurchaseLine[], storeId: number | null): string | null {
  for (const line of lines) {
    const problem = lineProblem(line, stockAt(line.product, storeId) ?? 0)
    if (problem !== null) return problem
  }
  return null
}
