import { escapeHtml } from '../escapeHtml.ts'
import { receiptCodeStyles, staffBarcodeBlock, verificationQrBlock } from './receiptCodes.ts'
import type { ReceiptData } from './receiptData.ts'
import { shownReceiptNumber, titleReceiptNumber } from './receiptFigures.ts'
import {
  bulkPriceText,
  customerName,
  infoRows,
  itemLines,
  loyaltyCouponBlock,
  loyaltyRows,
  moneyOf,
  paymentRows,
  row,
  rowHtml,
  totalRows,
} from './receiptParts.ts'
import type { NormalizedReceiptSettings } from './receiptSettings.ts'

const Sizes = {
  'thermal-50': { width: '50mm', padding: '3mm 1.5mm 4mm', name: 14, number: 16, grand: 13, hash: 8, spacing: '1px', gap: 4, watermark: 16 },
  thermal: { width: '72mm', padding: '3mm 2mm 5mm', name: 16, number: 17, grand: 14, hash: 9, spacing: '1.5px', gap: 6, watermark: 20 },
} as const

export function businessHeaderLines(data: ReceiptData, settings: NormalizedReceiptSettings): { name: string; lines: string[] } {
  const info = data.businessInfo
  const name = info.name || (typeof settings.companyName === 'string' && settings.companyName) || 'Store Name'
  const lines: string[] = []
  if (info.address) lines.push(escapeHtml(info.address))
  if (info.phone) lines.push(escapeHtml(`Tel: ${info.phone}`))
  if (info.email) lines.push(escapeHtml(info.email))
  if (info.website) lines.push(escapeHtml(info.website))
  return { name: escapeHtml(name.toUpperCase()), lines }
}

export function renderThermalReceipt(data: ReceiptData, format: 'thermal-50' | 'thermal', settings: NormalizedReceiptSettings): string {
  const size = Sizes[format]
  const money = moneyOf(data)
  const header = businessHeaderLines(data, settings)
  const number = escapeHtml(shownReceiptNumber(data))
  const customer = customerName(data)
  const info = [...infoRows(data, false), ...(customer !== null ? [row('Customer:', customer)] : []), ...loyaltyRows(data)]
  const items = itemLines(data, money)
    .map((line, index) => {
      const bulk = line.bulkNote ? rowHtml({ label: `Bulk price ${bulkPriceText(data, index, money)} each; bulk discount`, value: line.bulkNote }) : ''
      const coupon = line.couponNotes
        ? rowHtml({ label: 'Discount', value: line.couponNotes.discount }) + rowHtml({ label: 'Net / Tax', value: `${line.couponNotes.net} / ${line.couponNotes.tax}` })
        : ''
      return `<div class="item"><div class="item-name">${line.name}</div><div class="row details"><span>${line.quantity} × ${line.unitPrice}${line.original ? ' original' : ''}</span><span>${line.amount}</span></div>${bulk ? `<div class="details">${bulk}</div>` : ''}${coupon ? `<div class="details">${coupon}</div>` : ''}</div>`
    })
    .join('')
  const totals = totalRows(data, settings, money, true)
  const payments = paymentRows(data, settings, money, true)
  const outlet = data.businessInfo.outletName ? `<div class="info">${escapeHtml(`Outlet: ${data.businessInfo.outletName}`)}</div>` : ''
  const hash = data.hash ? `<div class="hash">${escapeHtml(`Verification: ${data.hash}`)}</div>` : ''
  return `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>${escapeHtml(`Receipt ${titleReceiptNumber(data)}`)}</title><style>
@page { size: ${size.width} auto; margin: 0; }
* { box-sizing: border-box; }
html, body { margin: 0; background: #fff; color: #000; }
body { width: ${size.width}; padding: ${size.padding}; font-family: 'Arial Narrow', 'Liberation Sans Narrow', Arial, sans-serif; font-size: ${String(settings.fontSize)}px; line-height: 1.15; position: relative; }
.header { text-align: center; border-bottom: 2px dashed #000; padding-bottom: 4px; margin-bottom: 4px; }
.business { font-size: ${String(size.name)}px; font-weight: bold; }
.info { font-size: 10px; }
.number { text-align: center; font-weight: bold; font-size: ${String(size.number)}px; letter-spacing: ${size.spacing}; margin: 4px 0; }
.row { display: flex; justify-content: space-between; gap: ${String(size.gap)}px; }
.row span:last-child { text-align: right; white-space: nowrap; }
.info-rows, .details { font-size: 10px; }
.items-head { font-weight: bold; border-bottom: 1px solid #000; margin-top: 4px; }
.item-name { font-weight: 600; }
.totals { border-bottom: 2px dashed #000; padding: 4px 0; margin-top: 4px; }
.grand { font-weight: bold; font-size: ${String(size.grand)}px; border-top: 2px solid #000; margin-top: 2px; padding-top: 2px; }
.payments { font-size: 11px; margin-top: 4px; }
.payments-title { font-weight: bold; }
.credit { font-weight: 600; }
.loyalty-coupons { text-align: center; margin-top: 4px; }
.loyalty-title { font-weight: bold; }
.dashed { border-bottom: 2px dashed #000; margin: 4px 0; }
.footer { text-align: center; font-size: 10px; margin-top: 6px; }
.thanks { font-weight: bold; }
.hash { font-size: ${String(size.hash)}px; word-break: break-all; overflow-wrap: anywhere; }
.watermark { position: absolute; left: 0; right: 0; top: 65%; text-align: center; transform: rotate(-45deg); font-weight: 900; font-size: ${String(size.watermark)}px; color: #000; opacity: 0.15; pointer-events: none; }
${receiptCodeStyles}
@media print { * { color: #000 !important; background: transparent !important; } }
</style></head><body>
<div class="header"><div class="business">${header.name}</div>${outlet}${header.lines.map((line) => `<div class="info">${line}</div>`).join('')}</div>
<div class="number">${number}</div>
${data.isDuplicate ? '<div class="watermark">DUPLICATE COPY</div>' : ''}
<div class="info-rows">${info.map(rowHtml).join('')}</div>
<div class="row items-head"><span>Item</span><span>Amount</span></div>
${items}
<div class="totals">${totals.rows.map(rowHtml).join('')}${rowHtml({ ...totals.grand, className: 'grand' })}</div>
<div class="payments">${payments.redeemed ? rowHtml(payments.redeemed) : ''}<div class="payments-title">Payment Details</div>${payments.rows.map(rowHtml).join('')}${payments.credit ? rowHtml(payments.credit) : ''}</div>
${loyaltyCouponBlock(data, money)}
<div class="footer">
${data.salesAgentName ? `<div>${escapeHtml(`Sales agent: ${data.salesAgentName}`)}</div>` : ''}
${settings.displayBarcodeOnReceipt ? staffBarcodeBlock(data.staffScoreBarcode) : ''}
${settings.displayVerificationQrOnReceipt ? verificationQrBlock(data.verificationUrl) : ''}
${settings.remarks ? `<div>${escapeHtml(settings.remarks)}</div>` : ''}
<div class="thanks">${escapeHtml(settings.thankYouMessage)}</div>
${hash}
</div>
</body></html>`
}
