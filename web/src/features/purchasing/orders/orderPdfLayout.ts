import { quantityText } from '../../../shared/format/formatters.ts'
import { estimatedTotal, itemTotal, UnassignedText, type PurchaseOrder } from './purchaseOrder.ts'

// The order's printed page, laid out in millimetres on A4: one line after
// another from the top, a new page before a line that would start too low.

export interface LayoutDocument {
  text: (text: string, xMm: number, yMm: number, style: { size: number; bold: boolean }) => void
  newPage: () => void
}

export const Page = { leftMm: 15, firstLineMm: 18, lastStartMm: 278 } as const
// The built-in fonts have no naira sign: amounts are written as figures.
const amount = (value: number): string => new Intl.NumberFormat('en-NG', { minimumFractionDigits: 2, maximumFractionDigits: 2 }).format(value)

export const lineAdvanceMm = (size: number): number => 0.45 * size + 2

export function layOutOrder(order: PurchaseOrder, document: LayoutDocument): void {
  let y: number = Page.firstLineMm
  const line = (text: string, size: number, bold = false) => {
    if (y >= Page.lastStartMm) {
      document.newPage()
      y = Page.firstLineMm
    }
    document.text(text, Page.leftMm, y, { size, bold })
    y += lineAdvanceMm(size)
  }
  line('Purchase Order', 18, true)
  line(order.orderNo || `Order #${String(order.orderId)}`, 13, true)
  line(`Supplier: ${order.supplier || UnassignedText}`, 10)
  line(`Receiving store: ${order.receivingStore}`, 10)
  line(`Entered on: ${order.enteredOn}`, 10)
  if (order.remarks !== '') line(`Remarks: ${order.remarks}`, 10)
  line('Items', 12, true)
  order.items.forEach((item, index) => {
    line(`${String(index + 1)}. ${item.description || 'Product'} (${item.code})`, 10, true)
    line(`${quantityText(item.quantity)} ${item.unit} × ${amount(item.agreedPrice ?? 0)} = ${amount(itemTotal(item))}`, 9)
  })
  line(`Estimated total: ${amount(estimatedTotal(order))}`, 12, true)
}
