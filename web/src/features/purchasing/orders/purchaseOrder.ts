import { z } from 'zod'

// A purchase order as the service keeps it (a purchase requisition).

const figure = z.unknown().optional().transform((value) => (value === null || value === undefined || value === '' || !Number.isFinite(Number(value)) ? 0 : Number(value)))
const optionalFigure = z.unknown().optional().transform((value) => (value === null || value === undefined || value === '' || !Number.isFinite(Number(value)) ? null : Number(value)))
const words = z.unknown().optional().transform((value) => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : ''))

const OrderItem = z.looseObject({
  productId: figure,
  code: words,
  description: words,
  unit: words,
  quantity: figure,
  agreedPrice: optionalFigure,
  selectedPriceId: optionalFigure,
  recommendedBaseQuantity: optionalFigure,
  packSelectionSpecified: z.unknown().optional().transform((value) => value === true),
})
export type OrderItem = z.output<typeof OrderItem>

export const PurchaseOrder = z
  .looseObject({
    orderId: figure,
    orderNo: words,
    supplierId: optionalFigure,
    supplier: words,
    receivingStoreId: optionalFigure,
    receivingStore: words,
    outlet: words,
    outletId: optionalFigure,
    remarks: words,
    enteredOn: words,
    enteredBy: words,
    staff: words,
    statusId: figure,
    itemCount: optionalFigure,
    items: z.array(OrderItem).nullish().transform((items) => items ?? []),
  })
  .transform((order) => ({ ...order, enteredBy: order.enteredBy || order.staff, itemCount: order.itemCount ?? order.items.length }))
export type PurchaseOrder = z.output<typeof PurchaseOrder>

export const OrderStatusTexts: Readonly<Record<number, string>> = { 0: 'Draft', 1: 'Pending', 2: 'Completed', 3: 'Cancelled' }
export const UnassignedText = 'Unassigned'

export const itemTotal = (item: Pick<OrderItem, 'quantity' | 'agreedPrice'>): number => item.quantity * (item.agreedPrice ?? 0)
export const estimatedTotal = (order: Pick<PurchaseOrder, 'items'>): number => order.items.reduce((sum, item) => sum + itemTotal(item), 0)

// The order number made safe as a file name: every run of other characters becomes "-".
export const orderFileName = (orderNo: string, extension: 'csv' | 'pdf'): string => `${orderNo === '' ? 'purchase-order' : orderNo.replace(/[^A-Za-z0-9_-]+/g, '-')}.${extension}`
