import { LocalStorageKey } from '../../../platform/storage/storageKeys.ts'
import type { PrintPurpose } from '../printProfile.ts'

export const ReceiptFormats = [
  { value: 'thermal-50', label: 'Thermal 58mm' },
  { value: 'thermal', label: 'Thermal 80mm' },
  { value: 'standard', label: 'A4' },
] as const
export type ReceiptFormat = (typeof ReceiptFormats)[number]['value']

export function normalizeReceiptFormat(value: unknown): ReceiptFormat {
  return ReceiptFormats.find((format) => format.value === value)?.value ?? 'thermal-50'
}

export const receiptPurpose = (format: ReceiptFormat): PrintPurpose => (format === 'standard' ? 'office' : 'receipt')

export const storedReceiptFormat = (): ReceiptFormat => normalizeReceiptFormat(localStorage.getItem(LocalStorageKey.receiptFormat))

export function storeReceiptFormat(format: ReceiptFormat): void {
  localStorage.setItem(LocalStorageKey.receiptFormat, format)
}

export type ReceiptAction = 'print' | 'none' | 'preview'

// From the business setting `defaultReceipt`.
export function receiptAction(defaultReceipt: unknown): ReceiptAction {
  if (defaultReceipt === 0) return 'none'
  if (defaultReceipt === 2) return 'preview'
  return 'print'
}
