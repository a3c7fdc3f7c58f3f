import { escapeHtml } from '../escapeHtml.ts'
import type { ReceiptFormat } from '../receipts/receiptFormat.ts'
import type { PrintableDocument } from '../receipts/receiptService.ts'
import { documentDate, sizesOf } from '../documents/documentLayout.ts'

export interface WaybillRecipient {
  name: string
  address: string
  phone: string
  email: string
}

// What a waybill prints: the sale's number, its lines and who receives them.
export interface WaybillData extends PrintableDocument {
  code: string
  timestamp: string
  businessInfo: { name: string }
  items: readonly { description: string; quantity: number; unit: string }[]
  recipient: WaybillRecipient
}

// A waybill prints on A4 for the standard format and on the 80 mm roll for both thermal ones.
export function renderWaybill(data: WaybillData, format: ReceiptFormat): string {
  const size = sizesOf(format === 'standard' ? 'standard' : 'thermal')
  const { recipient } = data
  const rows = [
    ['Recipient', recipient.name],
    ['Address', recipient.address],
    ['Phone', recipient.phone],
    ['Email', recipient.email],
  ]
    .filter(([, value]) => value !== '')
    .map(([label, value]) => `<div><span>${label}:</span> <span>${escapeHtml(value)}</span></div>`)
    .join('')
  const lines = data.items
    .map((item, index) => `<tr><td>${String(index + 1)}</td><td>${escapeHtml(item.description)}</td><td>${escapeHtml(item.quantity)}</td><td>${escapeHtml(item.unit)}</td></tr>`)
    .join('')
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Waybill ${escapeHtml(data.code)}</title><style>
@page { size: ${format === 'standard' ? 'A4' : `${size.width} auto`}; margin: 0; }
body { font-family: 'Segoe UI', Arial, sans-serif; font-size: ${size.body}; width: ${size.width}; margin: 0 auto; padding: ${size.padding}; box-sizing: border-box; color: #000; }
.name { font-size: ${size.name}; font-weight: bold; text-transform: uppercase; text-align: center; }
.title { text-align: center; font-size: ${size.title}; letter-spacing: 2px; border: 1px solid #000; margin: 6px 0; }
.code { text-align: center; font-family: 'Courier New', monospace; font-weight: bold; font-size: ${size.code}; }
.rows { font-size: ${size.rows}; margin: 6px 0; }
table { width: 100%; border-collapse: collapse; font-size: ${size.table}; }
th, td { text-align: left; padding: 2px 0; border-bottom: 1px solid #ccc; }
.sign { margin-top: 16px; font-size: ${size.footer}; }
</style></head><body>
<div class="name">${escapeHtml(data.businessInfo.name || 'Store')}</div>
<div class="title">WAYBILL</div>
<div class="code">${escapeHtml(data.code)}</div>
<div class="rows"><div><span>Date:</span> <span>${escapeHtml(documentDate(data.timestamp))}</span></div>${rows}</div>
<table><thead><tr><th>#</th><th>Item</th><th>Qty</th><th>Unit</th></tr></thead><tbody>${lines}</tbody></table>
<div class="sign"><div>Received in good condition by: ____________________</div><div>Signature and date: ____________________</div></div>
</body></html>`
}
