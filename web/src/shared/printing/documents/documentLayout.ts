import type { ReceiptFormat } from '../receipts/receiptFormat.ts'
import { formatDateTime } from '../receipts/receiptText.ts'

// What the printed sales documents (pro-forma, pre-sale slip, waybill) share:
// the business heading and the type sizes of each receipt format.

export interface BusinessInfo {
  name: string
  address: string
  phone: string
  email: string
  website: string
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

// A document without a time of its own is dated when it prints.
export const documentDate = (timestamp: string): string => formatDateTime(timestamp === '' ? new Date() : timestamp)
