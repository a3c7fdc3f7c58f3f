import { quantityProblem } from '../../../shared/stockLines/quantityRule.ts'
import type { PurchaseProduct } from '../../../shared/stockLines/purchaseProducts.ts'
import type { NewOrderBody } from './orderQueries.ts'
import type { PackPlan } from './packPlan.ts'

// A line of a new order as typed: how many, and the price agreed with the supplier.
export interface OrderLine {
  productId: number
  product: Pick<PurchaseProduct, 'code' | 'description' | 'unit' | 'allowFractions' | 'costPrice'>
  quantity: string
  agreedPrice: string
  plan?: PackPlan & { baseQuantity: number }
}

export const orderLineProblem = (line: OrderLine): string | null => quantityProblem(line.quantity, { allowFractions: line.product.allowFractions })

export function orderBody(head: Omit<NewOrderBody, 'items'>, lines: readonly OrderLine[]): NewOrderBody {
  return {
    supplierId: head.supplierId,
    outletId: head.outletId,
    receivingStoreId: head.receivingStoreId,
    remarks: head.remarks,
    items: lines.map((line) => ({
      productId: line.productId,
      quantity: Number(line.quantity),
      agreedPrice: line.agreedPrice.trim() === '' ? null : Number(line.agreedPrice),
      selectedPriceId: line.plan?.selectedPriceId ?? null,
      recommendedBaseQuantity: line.plan?.baseQuantity ?? null,
      packSelectionSpecified: line.plan !== undefined && line.plan.selectedPriceId !== null,
    })),
  }
}
