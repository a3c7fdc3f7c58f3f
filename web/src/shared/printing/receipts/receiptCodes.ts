import { TelemetryLogger } from '../../../platform/telemetry/telemetryLogger.ts'
import { code128Svg } from '../barcodeSvg.ts'
import { escapeHtml } from '../escapeHtml.ts'
import { verificationQrSvg } from '../qrSvg.ts'
import { StaffBarcodePattern } from './receiptFigures.ts'

// The staff-score barcode, only for 9 to 25 decimal digits.
export function staffBarcodeBlock(value: string | null | undefined): string {
  const digits = (value ?? '').trim()
  if (!StaffBarcodePattern.test(digits)) return ''
  const svg = code128Svg(digits, { width: 2, height: 44, margin: 10, displayValue: true, fontSize: 12 }, `Staff scoring barcode ${digits}`)
  if (svg === null) return ''
  return `<div class="staff-barcode">${svg}</div>`
}

// A link too long for a QR code leaves the code out: the receipt prints without it.
export function verificationQrBlock(url: string | null | undefined): string {
  if (!url) return ''
  let svg: string
  try {
    svg = verificationQrSvg(url)
  } catch (error) {
    TelemetryLogger.warning('sale.receipt.qr-skipped', 'Receipt printed without its verification QR code', {
      urlLength: url.length,
      error: error instanceof Error ? error.message : String(error),
    })
    return ''
  }
  return `<div class="verification-qr">${svg}<div class="qr-caption">${escapeHtml('Scan to verify receipt')}</div></div>`
}

export const receiptCodeStyles = `
.staff-barcode { text-align: center; break-inside: avoid; page-break-inside: avoid; margin: 4px 0; }
.staff-barcode svg { width: 100%; max-width: 300px; height: auto; }
.verification-qr { text-align: center; break-inside: avoid; margin: 4px 0; }
.verification-qr svg { width: 112px; height: 112px; }
.qr-caption { font-size: 9px; }
`
