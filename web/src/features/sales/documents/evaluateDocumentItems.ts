import { isService, maxQuantity, type CartRules } from '../cart/index.ts'
import type { DocumentItem } from './savedDocument.ts'

export interface EvaluatedItem extends DocumentItem {
  available: boolean
  limit: number
  reason: string | null
}

// Each line of a saved document against the cart's stock limits: a service
// is always available, and without the stock check every line is.
export function evaluateDocumentItems(items: readonly DocumentItem[], rules: CartRules): EvaluatedItem[] {
  return items.map((item) => {
    const limit =
      !rules.checkStock && !isService(item)
        ? item.quantity
        : maxQuantity({ type: item.type, currentStock: item.currentStock ?? 0, totalStock: item.totalStock ?? 0 }, rules)
    const available = item.quantity <= limit
    const reason = available ? null : rules.showStock ? `Only ${String(limit)} available (requested ${String(item.quantity)})` : 'Insufficient stock'
    return { ...item, limit, available, reason }
  })
}

export const lineTotal = (items: readonly DocumentItem[]): number => items.reduce((sum, item) => sum + item.quantity * item.price, 0)
