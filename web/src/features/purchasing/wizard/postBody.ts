import type { PurchaseLine } from '../../../shared/stockLines/purchaseLine.ts'
import type { BalanceTerms, PaymentPlan } from './paymentPlan.ts'

// The purchase as the service posts it, member by member in its order; the
// write adds its key as `uniqueReference`.

export interface PurchaseHead {
  orderId: number | string | null
  storeId: number
  supplierId: number
  supplierName: string
  supplyDate: string
}

// Dates before the service's empty date mean no expiry.
const expiryOf = (date: string | null): string | null => (date !== null && date.slice(0, 10) >= '1753-01-01' ? date : null)

export function postBody(head: PurchaseHead, lines: readonly PurchaseLine[], plan: PaymentPlan, terms: BalanceTerms) {
  const fixed = plan.termsRequired && terms.kind === 'fixed'
  const sor = plan.termsRequired && terms.kind === 'sor'
  return {
    orderId: head.orderId,
    storeId: head.storeId,
    supplierId: head.supplierId,
    supplierName: head.supplierName,
    externalInvoiceNo: null,
    supplyDate: head.supplyDate,
    percentDiscount: plan.percentDiscount,
    amountPaid: plan.amountPaid,
    paymentMode: plan.paymentMode,
    bankAccountId: plan.bankAccountId,
    paymentStructure: plan.paymentStructure,
    dueDate: fixed ? terms.dueDate : null,
    isSOR: sor,
    sorThresholdPercent: sor ? Number(terms.sorPercent) : null,
    items: lines.map((line) => ({
      productId: line.productId,
      quantity: line.quantity,
      unitCost: line.unitCost,
      lineTotal: line.lineTotal,
      percentDiscount: line.percentDiscount,
      expiryDate: expiryOf(line.expiryDate),
      batchNo: line.batchNo === null || line.batchNo === '' ? null : line.batchNo,
      transfers: line.transfers.filter((entry) => entry.quantity !== 0).map((entry) => ({ targetStoreId: entry.storeId, quantity: entry.quantity })),
    })),
  }
}
export type PurchaseBody = ReturnType<typeof postBody>
