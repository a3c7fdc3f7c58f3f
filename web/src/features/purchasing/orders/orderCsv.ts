import { csvText, type CsvRow } from '../../../platform/export/csv.ts'
import { itemTotal, UnassignedText, type PurchaseOrder } from './purchaseOrder.ts'

// The order as a spreadsheet: its head, an empty row, then one row per item.
export function orderCsv(order: PurchaseOrder): string {
  const rows: CsvRow[] = [
    ['Order', order.orderNo],
    ['Supplier', order.supplier || UnassignedText],
    ['Receiving Store', order.receivingStore],
    ['Entered On', order.enteredOn],
    ['Remarks', order.remarks],
    [],
    ['Code', 'Product', 'Unit', 'Quantity', 'Agreed Price', 'Total'],
    ...order.items.map((item) => [item.code, item.description, item.unit, item.quantity, item.agreedPrice ?? '', itemTotal(item)]),
  ]
  return csvText(rows, { byteOrderMark: true, quoting: 'every', lineBreak: '\r\n' })
}
