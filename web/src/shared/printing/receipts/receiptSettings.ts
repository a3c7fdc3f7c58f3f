import { clampNumber } from '../printProfile.ts'

// A number, or a text of one; anything else (blank, a flag, a list) is no size.
const fontSizeOf = (value: unknown): number =>
  typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : Number.NaN

export interface NormalizedReceiptSettings {
  remarks: string
  thankYouMessage: string
  hideTaxOnReceipt: boolean
  displayBarcodeOnReceipt: boolean
  displayVerificationQrOnReceipt: boolean
  displayCreditBalanceOnReceipt: boolean
  fontSize: number
  [member: string]: unknown
}

export function normalizeReceiptSettings(settings: Record<string, unknown> = {}): NormalizedReceiptSettings {
  return {
    ...settings,
    remarks: typeof settings.remarks === 'string' ? settings.remarks : '',
    thankYouMessage:
      typeof settings.thankYouMessage === 'string' && settings.thankYouMessage !== '' ? settings.thankYouMessage : 'Thank you for your patronage!',
    hideTaxOnReceipt: settings.hideTaxOnReceipt === true,
    displayBarcodeOnReceipt: settings.displayBarcodeOnReceipt === true,
    displayVerificationQrOnReceipt: settings.displayVerificationQrOnReceipt !== false,
    displayCreditBalanceOnReceipt: settings.displayCreditBalanceOnReceipt !== false,
    fontSize: clampNumber(fontSizeOf(settings.fontSize), 7, 18, 9),
  }
}
