import { escapeHtml } from '../escapeHtml.ts'
import { receiptCodeStyles, staffBarcodeBlock, verificationQrBlock } from './receiptCodes.ts'
import type { ReceiptData } from './receiptData.ts'
import { shownReceiptNumber } from './receiptFigures.ts'
import { bulkPriceText, customerName, infoRows, itemLines, loyaltyCouponBlock, loyaltyRows, moneyOf, paymentRows, rowHtml, totalRows } from './receiptParts.ts'
import type { NormalizedReceiptSettings } from './receiptSettings.ts'
import { businessHeaderLines } from './thermalReceipt.ts'

export function renderA4Receipt(data: ReceiptData, settings: NormalizedReceiptSettings): string {
  const money = moneyOf(data)
  const header = businessHeaderLines(data, settings)
  const number = escapeHtml(shownReceiptNumber(data))
  const customer = customerName(data)
  const info = [...infoRows(data, true), ...loyaltyRows(data)]
  const rows = itemLines(data, money)
    .map((line, index) => {
      const coupon = line.couponNotes
        ? `<div class="note">Discount: ${line.couponNotes.discount}</div><div class="note">Net: ${line.couponNotes.net}; Tax: ${line.couponNotes.tax}</div>`
        : ''
      const bulk = line.bulkNote ? `<div class="note">Bulk price ${bulkPriceText(data, index, money)} each; discount ${line.bulkNote}</div>` : ''
      return `<tr><td>${String(index + 1)}</td><td>${line.name}${coupon}</td><td class="center">${line.quantity}</td><td class="right">${line.unitPrice}${line.original ? '<div class="note">Original</div>' : ''}</td><td class="right">${line.amount}${bulk}</td></tr>`
    })
    .join('')
  const totals = totalRows(data, settings, money, false)
  const payments = paymentRows(data, settings, money, false)
  const outlet = data.businessInfo.outletName ? `<div class="outlet"><span>Outlet:</span> ${escapeHtml(data.businessInfo.outletName)}</div>` : ''
  return `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>${escapeHtml(`Receipt ${shownReceiptNumber(data)}`)}</title><style>
@page { size: A4; margin: 15mm; }
* { box-sizing: border-box; }
body { font-family: 'Segoe UI', Arial, sans-serif; font-size: ${String(settings.fontSize)}px; line-height: 1.5; color: #000; background: #fff; max-width: 210mm; margin: 0 auto; padding: 15mm; }
@media print { body { padding: 0; } }
.head { display: flex; justify-content: space-between; border-bottom: 2px solid #000; padding-bottom: 8px; }
.business { font-size: 22px; font-weight: bold; }
.outlet { font-size: 13px; font-weight: 600; } .outlet span { font-weight: normal; }
.detail { font-size: 12px; }
.title { font-size: 24px; font-weight: bold; letter-spacing: 2px; text-align: right; }
.number { font-size: 20px; font-weight: bold; font-family: 'Courier New', monospace; letter-spacing: 2px; text-align: right; }
.watermark { position: fixed; left: 0; right: 0; top: 65%; text-align: center; transform: rotate(-45deg); font-size: 90px; font-weight: 900; color: #000; opacity: 0.1; letter-spacing: 6px; pointer-events: none; }
.infos { display: flex; justify-content: space-between; font-size: 12px; margin: 10px 0; }
.row { display: flex; justify-content: space-between; gap: 12px; }
table { width: 100%; border-collapse: collapse; }
th { text-transform: uppercase; border-top: 2px solid #000; border-bottom: 2px solid #000; text-align: left; padding: 4px; font-size: 11px; }
td { font-size: 13px; border-bottom: 1px solid #ccc; padding: 4px; vertical-align: top; }
tbody tr:last-child td { border-bottom: 2px solid #000; }
.center { text-align: center; } .right { text-align: right; }
.note { font-size: 11px; }
.pair { display: flex; justify-content: space-between; gap: 24px; margin-top: 12px; }
.payments { flex: 1; } .payments-title { font-weight: bold; }
.credit { border-top: 1px solid #000; margin-top: 4px; padding-top: 4px; }
.totals { width: 240px; } .grand { font-size: 18px; font-weight: bold; border-top: 2px solid #000; }
.bottom { text-align: center; border-top: 1px solid #000; margin-top: 16px; padding-top: 8px; }
.remarks { font-weight: bold; } .thanks { font-weight: bold; font-size: 14px; }
.loyalty-coupons { border: 1px dashed #000; padding: 6px; margin: 6px auto; max-width: 320px; } .loyalty-title { font-weight: bold; }
.hash { font-size: 10px; word-break: break-all; }
${receiptCodeStyles}
</style></head><body>
<div class="head"><div><div class="business">${header.name}</div>${outlet}${header.lines.map((line) => `<div class="detail">${line}</div>`).join('')}</div>
<div><div class="title">RECEIPT</div><div class="number">${number}</div></div></div>
${data.isDuplicate ? '<div class="watermark">DUPLICATE COPY</div>' : ''}
<div class="infos"><div>${info.map(rowHtml).join('')}</div>${customer !== null ? `<div><strong>Customer</strong><div>${escapeHtml(customer)}</div></div>` : ''}</div>
<table><thead><tr><th style="width:40px">#</th><th>Description</th><th class="center" style="width:60px">Qty</th><th class="right" style="width:120px">Unit Price</th><th class="right" style="width:120px">Amount</th></tr></thead><tbody>${rows}</tbody></table>
<div class="pair"><div class="payments">${payments.redeemed ? rowHtml(payments.redeemed) : ''}<div class="payments-title">Payment Details</div>${payments.rows.map(rowHtml).join('')}${payments.credit ? rowHtml(payments.credit) : ''}</div>
<div class="totals">${totals.rows.map(rowHtml).join('')}${rowHtml({ ...totals.grand, className: 'grand' })}</div></div>
<div class="bottom">
${loyaltyCouponBlock(data, money)}
${settings.remarks ? `<div class="remarks">${escapeHtml(settings.remarks)}</div>` : ''}
<div class="thanks">${escapeHtml(settings.thankYouMessage)}</div>
${settings.displayBarcodeOnReceipt ? staffBarcodeBlock(data.staffScoreBarcode) : ''}
${settings.displayVerificationQrOnReceipt ? verificationQrBlock(data.verificationUrl) : ''}
${data.hash ? `<div class="hash">${escapeHtml(`Verification: ${data.hash}`)}</div>` : ''}
</div>
</body></html>`
}
