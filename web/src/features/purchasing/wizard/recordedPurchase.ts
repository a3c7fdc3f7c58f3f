import { ApiError } from '../../../platform/api/apiError.ts'
import { SupplyService, type Supply } from '../supplyService.ts'
import type { PurchaseBody } from './postBody.ts'
import type { PostedPurchase } from './purchaseService.ts'

// The service refuses a purchase it already holds under the same reference.
// After a post that may have landed (one sent again, or refused as a
// conflict) the purchase list tells whether it is there: the same supplier,
// date, net amount and, where the list names it, store.

export const mayBeRepeat = (error: unknown, sentBefore: boolean): boolean => sentBefore || (error instanceof ApiError && error.status === 409)

// What the purchase comes to: the lines' totals less the invoice discount.
export function netOf(body: PurchaseBody): number {
  const gross = body.items.reduce((sum, item) => sum + (item.lineTotal ?? item.quantity * item.unitCost), 0)
  return (gross * (100 - body.percentDiscount)) / 100
}

const minuteOf = (date: string | null): string => (date ?? '').slice(0, 16)

export function isThisPurchase(supply: Supply, body: PurchaseBody): boolean {
  return (
    supply.supplierId === body.supplierId &&
    (supply.storeId === 0 || supply.storeId === body.storeId) &&
    minuteOf(supply.date) === minuteOf(body.supplyDate) &&
    Math.abs(supply.amount - netOf(body)) < 0.005
  )
}

// The recorded purchase, or null when the list holds none like it or cannot be read.
export async function recordedPurchase(body: PurchaseBody): Promise<PostedPurchase | null> {
  const supplies = await SupplyService.getSupplies().catch(() => null)
  const found = supplies?.find((supply) => isThisPurchase(supply, body))
  return found === undefined ? null : { journalId: found.id, receiptNo: found.receiptNo }
}
