import type { ReceiptFormat } from '../../../shared/printing/receipts/receiptFormat.ts'
import type { PrintableDocument } from '../../../shared/printing/receipts/receiptService.ts'
import { formatCurrency, formatDateTime } from '../../../shared/printing/receipts/receiptText.ts'
import { lineTotal } from './evaluateDocumentItems.ts'
import type { DocumentItem, FullDocument } from './savedDocument.ts'
import { DocumentTypes } from './savedDocument.ts'

export interface BusinessInfo {
  name: string
  address: string
  phone: string
  email: string
  website: string
}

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

const textOf = (value: unknown): string => (typeof value === 'string' ? value : '')

export function businessInfoFrom(config: Record<string, unknown>): BusinessInfo {
  return {
    name: textOf(config.storeName) || textOf(config.companyName) || 'Store',
    address: textOf(config.address),
    phone: textOf(config.phoneNo),
    email: textOf(config.emailAddress),
    website: textOf(config.website),
  }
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

export interface DocumentSizes {
  width: string
  padding: string
  body: string
  name: string
  info: string
  title: string
  code: string
  rows: string
  table: string
  total: string
  footer: string
}

const Sizes: Readonly<Record<ReceiptFormat, DocumentSizes>> = {
  'thermal-50': { width: '50mm', padding: '6mm 3mm', body: '10px', name: '13px', info: '9px', title: '12px', code: '16px', rows: '9px', table: '9px', total: '12px', footer: '9px' },
  thermal: { width: '72mm', padding: '8mm 5mm', body: '12px', name: '16px', info: '10px', title: '14px', code: '20px', rows: '10px', table: '10px', total: '14px', footer: '10px' },
  standard: { width: '210mm', padding: '15mm', body: '14px', name: '22px', info: '12px', title: '18px', code: '28px', rows: '12px', table: '12px', total: '18px', footer: '12px' },
}

export const sizesOf = (format: ReceiptFormat): DocumentSizes => Sizes[format]

export const moneyIn =
  (currency: { code: string; locale: string }) =>
  (amount: number): string =>
    formatCurrency(amount, currency.code || 'NGN', currency.locale || 'en-NG')

export const moneyOf = (data: SalesDocumentData): ((amount: number) => string) => moneyIn(data.currency)

export const dateOf = (data: SalesDocumentData): string => formatDateTime(data.timestamp === '' ? new Date() : data.timestamp)
