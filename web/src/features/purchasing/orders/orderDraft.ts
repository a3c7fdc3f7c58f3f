import type { PurchaseLine } from '../../../shared/stockLines/purchaseLine.ts'
import type { PurchaseProduct } from '../../../shared/stockLines/purchaseProducts.ts'
import { startPurchaseDraft, type PurchaseDraft, type PurchaseStore } from '../drafts/purchaseDraft.ts'
import type { OrderItem, PurchaseOrder } from './purchaseOrder.ts'

// An order received as a purchase: its store, supplier and lines at the
// agreed prices, ready for the wizard.

export const StoreGoneText = 'The receiving store for this order is no longer available.'
export const ReplaceDraftTitle = 'Replace Purchase Draft?'
export const ReplaceDraftText = 'A purchase draft already exists. Replacing it will discard its current items and load this purchase order instead.'
export const ConvertedText = 'Purchase order loaded as a purchase draft.'
export const ConvertFailedText = 'Unable to convert this purchase order.'

const pad = (value: number): string => String(value).padStart(2, '0')
// Now, local, to the minute, as the supply date field holds it.
export const localMinute = (now: Date): string => `${String(now.getFullYear())}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}T${pad(now.getHours())}:${pad(now.getMinutes())}`

function lineOf(item: OrderItem, known: PurchaseProduct | undefined): PurchaseLine {
  const cost = item.agreedPrice ?? known?.costPrice ?? 0
  return {
    productId: item.productId,
    product: {
      id: item.productId,
      code: known?.code ?? item.code,
      description: known?.description ?? item.description,
      unit: known?.unit ?? item.unit,
      allowFractions: known?.allowFractions ?? true,
      costPrice: cost,
      markup: known?.markup ?? 0,
      price: known?.price ?? 0,
      reorderLevel: known?.reorderLevel ?? 0,
      totalStock: known?.totalStock ?? 0,
      stockQuantities: known?.stockQuantities ?? [],
    },
    quantity: item.quantity,
    unitCost: cost,
    lineTotal: null,
    percentDiscount: 0,
    batchNo: null,
    expiryDate: null,
    transfers: [],
  }
}

export function draftFromOrder(order: PurchaseOrder, store: PurchaseStore, products: readonly PurchaseProduct[], now: Date): PurchaseDraft {
  return {
    ...startPurchaseDraft(),
    selectedStore: store,
    transferMode: 'none',
    orderId: order.orderId,
    supplierId: order.supplierId,
    supplierName: order.supplier,
    supplyDate: localMinute(now),
    items: order.items.map((item) => lineOf(item, products.find((product) => product.id === item.productId))),
  }
}
