import { businessInfoFrom } from '../documents/documentLayout.ts'
import type { ReceiptData } from '../receipts/receiptData.ts'
import { normalizeReceiptFormat, type ReceiptFormat } from '../receipts/receiptFormat.ts'
import { ReceiptService } from '../receipts/receiptService.ts'
import { renderWaybill, type WaybillData, type WaybillRecipient } from './waybillDocument.ts'

// The waybill of a sale: the receipt's lines for the one who receives them.
export function waybillDataOf(receipt: ReceiptData, recipient: WaybillRecipient, config: Record<string, unknown>): WaybillData {
  return {
    receiptNo: receipt.receiptNo,
    code: receipt.receiptNo,
    items: receipt.items.map((item) => ({ description: item.name ?? item.description ?? '', quantity: item.quantity, unit: item.unit ?? '' })),
    businessInfo: businessInfoFrom(config),
    timestamp: receipt.timestamp,
    recipient,
  }
}

// A waybill prints on A4 when receipts do, else on the 80 mm roll.
export const waybillFormat = (receiptFormat: string): ReceiptFormat => (normalizeReceiptFormat(receiptFormat) === 'standard' ? 'standard' : 'thermal')

// The text to show when it did not print, else null.
export async function printWaybill(receipt: ReceiptData, recipient: WaybillRecipient, config: Record<string, unknown>, receiptFormat: string): Promise<string | null> {
  try {
    const printed = await ReceiptService.printReceipt(waybillDataOf(receipt, recipient, config), waybillFormat(receiptFormat), renderWaybill)
    return printed ? null : 'Waybill printing is unavailable on this device.'
  } catch (error) {
    return error instanceof Error && error.message !== '' ? error.message : 'Waybill printing failed. Retry from the completed sale.'
  }
}
