import { ReceiptService } from '../../../shared/printing/receipts/receiptService.ts'
import type { ReceiptData } from '../../../shared/printing/receipts/receiptData.ts'
import { normalizeReceiptFormat } from '../../../shared/printing/receipts/receiptFormat.ts'
import { businessInfoFrom } from './salesDocumentData.ts'
import { renderWaybill, type WaybillData, type WaybillRecipient } from './waybillDocument.ts'

// The waybill a sale may carry: who receives the goods and where.

export interface WaybillChoice extends WaybillRecipient {
  printWaybill: boolean
}

export const WaybillLimits = { name: 150, address: 350, phone: 25, email: 150 } as const
export const WaybillDetailsMissingText = 'Enter the recipient name and delivery address to continue.'

export function waybillFor(customer: { name?: string; mobileNo?: string; email?: string; address?: string } | null): WaybillChoice {
  const named = customer !== null && customer.name !== undefined && customer.name.toUpperCase() !== 'CASH CUSTOMER'
  return { printWaybill: false, name: named ? (customer.name ?? '') : '', address: customer?.address ?? '', phone: customer?.mobileNo ?? '', email: customer?.email ?? '' }
}

export const waybillDetailsMissing = (choice: WaybillChoice): boolean => choice.printWaybill && (choice.name.trim() === '' || choice.address.trim() === '')

// What the sale carries as its delivery details, each cut to its length.
export function deliveryInfoOf(choice: WaybillChoice): WaybillRecipient | null {
  if (!choice.printWaybill) return null
  return {
    name: choice.name.trim().slice(0, WaybillLimits.name),
    address: choice.address.trim().slice(0, WaybillLimits.address),
    phone: choice.phone.trim().slice(0, WaybillLimits.phone),
    email: choice.email.trim().slice(0, WaybillLimits.email),
  }
}

export function waybillDataOf(receipt: ReceiptData, recipient: WaybillRecipient, config: Record<string, unknown>): WaybillData {
  return {
    receiptNo: receipt.receiptNo,
    code: receipt.receiptNo,
    customerName: receipt.customer?.name ?? '',
    items: receipt.items.map((item, index) => ({
      index,
      key: String(index),
      itemId: null,
      description: item.name ?? item.description ?? '',
      code: item.code ?? '',
      unit: item.unit ?? '',
      type: 0,
      quantity: item.quantity,
      price: item.price,
      currentStock: null,
      totalStock: null,
    })),
    totalAmount: receipt.totals.grandTotal,
    businessInfo: businessInfoFrom(config),
    currency: { code: receipt.currency?.code ?? 'NGN', locale: receipt.currency?.locale ?? 'en-NG' },
    cashierName: receipt.cashierInfo?.name ?? '',
    timestamp: receipt.timestamp,
    documentTitle: 'Waybill',
    isPreSale: false,
    recipient,
  }
}

// A waybill prints on A4 when receipts do, else on the 80 mm roll; the text
// to show when it did not print, else null.
export async function printWaybill(receipt: ReceiptData, recipient: WaybillRecipient, config: Record<string, unknown>, receiptFormat: string): Promise<string | null> {
  const format = normalizeReceiptFormat(receiptFormat) === 'standard' ? 'standard' : 'thermal'
  try {
    const printed = await ReceiptService.printReceipt(waybillDataOf(receipt, recipient, config), format, renderWaybill)
    return printed ? null : 'Waybill printing is unavailable on this device.'
  } catch (error) {
    return error instanceof Error && error.message !== '' ? error.message : 'Waybill printing failed. Retry from the completed sale.'
  }
}
