import { businessInfoFrom, type BusinessInfo } from '../../../shared/printing/documents/documentLayout.ts'
import type { PrintableDocument } from '../../../shared/printing/receipts/receiptService.ts'
import { formatCurrency } from '../../../shared/printing/receipts/receiptText.ts'
import { lineTotal } from './evaluateDocumentItems.ts'
import type { DocumentItem, FullDocument } from './savedDocument.ts'
import { DocumentTypes } from './savedDocument.ts'

// A saved document as it is printed.
export interface SalesDocumentData extends PrintableDocument {
  code: string
  customerName: string
  items: DocumentItem[]
  totalAmount: number
  businessInfo: BusinessInfo
  currency: { code: string; locale: string }
  cashierName: string
  timestamp: string
  documentTitle: string
  isPreSale: boolean
}

export function documentDataOf(
  document: FullDocument,
  items: readonly DocumentItem[],
  config: Record<string, unknown>,
  currency: { code: string; locale: string },
): SalesDocumentData {
  return {
    receiptNo: document.invoiceNo,
    code: document.invoiceNo,
    customerName: document.customer,
    items: [...items],
    totalAmount: lineTotal(items),
    businessInfo: businessInfoFrom(config),
    currency,
    cashierName: document.enteredBy,
    timestamp: document.enteredOn,
    documentTitle: document.typeId === DocumentTypes.Layaway ? 'Layaway' : 'Proforma Invoice',
    isPreSale: document.typeId === DocumentTypes.PreSale,
  }
}

export const moneyIn =
  (currency: { code: string; locale: string }) =>
  (amount: number): string =>
    formatCurrency(amount, currency.code || 'NGN', currency.locale || 'en-NG')

export const moneyOf = (data: SalesDocumentData): ((amount: number) => string) => moneyIn(data.currency)
