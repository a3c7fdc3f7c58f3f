import { escapeHtml } from '../../../shared/printing/escapeHtml.ts'
import type { ReceiptFormat } from '../../../shared/printing/receipts/receiptFormat.ts'
import { documentDate, sizesOf } from '../../../shared/printing/documents/documentLayout.ts'
import { moneyOf, type SalesDocumentData } from './salesDocumentData.ts'

const FooterLines = ['This is a proforma invoice and does not represent a final sale.', 'Valid for 30 days from date of issue.']

const page = (title: string, style: string, body: string): string =>
  `<!DOCTYPE html><html><head><meta charset="utf-8"><title>${escapeHtml(title)}</title><style>${style}</style></head><body>${body}</body></html>`

function businessLines(data: SalesDocumentData, withWebsite: boolean): string {
  const { address, phone, email, website } = data.businessInfo
  return [address, phone === '' ? '' : `Tel: ${phone}`, email, withWebsite ? website : '']
    .filter((line) => line !== '')
    .map((line) => `<div>${escapeHtml(line)}</div>`)
    .join('')
}

function itemRows(data: SalesDocumentData, centredQuantity: boolean): string {
  const money = moneyOf(data)
  return data.items
    .map(
      (item, index) =>
        `<tr><td>${String(index + 1)}</td><td>${escapeHtml(item.description)}</td><td${centredQuantity ? ' class="c"' : ''}>${escapeHtml(item.quantity)}</td><td class="r">${escapeHtml(money(item.price))}</td><td class="r">${escapeHtml(money(item.price * item.quantity))}</td></tr>`,
    )
    .join('')
}

const subtotalOf = (data: SalesDocumentData): number => data.items.reduce((sum, item) => sum + item.price * item.quantity, 0)

export function renderProformaThermal(data: SalesDocumentData, format: ReceiptFormat): string {
  const size = sizesOf(format)
  const money = moneyOf(data)
  const style = `@page { size: ${size.width} auto; margin: 0; }
body { font-family: 'Segoe UI', Arial, sans-serif; line-height: 1.4; font-size: ${size.body}; width: ${size.width}; margin: 0 auto; padding: ${size.padding}; box-sizing: border-box; color: #000; }
.head { text-align: center; border-bottom: 2px solid #000; padding-bottom: 4px; margin-bottom: 6px; }
.name { font-size: ${size.name}; font-weight: bold; text-transform: uppercase; }
.binfo { font-size: ${size.info}; }
.title { border: 1px solid #000; text-align: center; text-transform: uppercase; letter-spacing: 2px; font-size: ${size.title}; margin: 6px 0; padding: 2px; }
.code { text-align: center; font-family: 'Courier New', monospace; font-weight: bold; letter-spacing: 3px; font-size: ${size.code}; }
.rows { font-size: ${size.rows}; margin: 6px 0; }
.rows div { display: flex; justify-content: space-between; }
table { width: 100%; border-collapse: collapse; font-size: ${size.table}; }
th, td { text-align: left; padding: 2px 0; }
th:last-child, td.r { text-align: right; }
.totals div { display: flex; justify-content: space-between; }
.grand { font-size: ${size.total}; font-weight: bold; border-top: 1px dashed #000; }
.foot { text-align: center; font-size: ${size.footer}; margin-top: 8px; }`
  const body = `<div class="head"><div class="name">${escapeHtml(data.businessInfo.name || 'Store')}</div><div class="binfo">${businessLines(data, false)}</div></div>
<div class="title">${escapeHtml(data.documentTitle)}</div>
<div class="code">${escapeHtml(data.code)}</div>
<div class="rows"><div><span>Date:</span><span>${escapeHtml(documentDate(data.timestamp))}</span></div><div><span>Customer:</span><span>${escapeHtml(data.customerName || 'Cash Customer')}</span></div>${
    data.cashierName === '' ? '' : `<div><span>Issued by:</span><span>${escapeHtml(data.cashierName)}</span></div>`
  }</div>
<table><thead><tr><th>#</th><th>Item</th><th>Qty</th><th>Price</th><th>Amount</th></tr></thead><tbody>${itemRows(data, false)}</tbody></table>
<div class="totals"><div><span>Subtotal:</span><span>${escapeHtml(money(subtotalOf(data)))}</span></div><div class="grand"><span>TOTAL:</span><span>${escapeHtml(money(data.totalAmount))}</span></div></div>
<div class="foot">${FooterLines.map((line) => `<div>${line}</div>`).join('')}</div>`
  return page(`Proforma ${data.code}`, style, body)
}

export function renderProformaA4(data: SalesDocumentData): string {
  const money = moneyOf(data)
  const style = `@page { size: A4; margin: 15mm; }
body { font-family: 'Segoe UI', Arial, sans-serif; font-size: 14px; line-height: 1.4; color: #000; margin: 0; }
.head { display: flex; justify-content: space-between; border-bottom: 2px solid #000; padding-bottom: 8px; }
.name { font-size: 22px; font-weight: bold; text-transform: uppercase; }
.doc { text-align: right; }
.doctitle { font-size: 24px; text-transform: uppercase; }
.code { font-size: 20px; font-family: 'Courier New', monospace; }
.info { display: flex; justify-content: space-between; margin: 12px 0; }
table { width: 100%; border-collapse: collapse; }
th, td { padding: 6px 4px; border-bottom: 1px solid #ccc; text-align: left; }
.c { text-align: center; width: 60px; }
.r { text-align: right; width: 120px; }
.n { width: 40px; }
.totals { width: 240px; margin-left: auto; margin-top: 12px; }
.totals div { display: flex; justify-content: space-between; }
.grand { font-size: 18px; font-weight: bold; border-top: 1px solid #000; }
.bottom { margin-top: 24px; text-align: center; font-size: 12px; }`
  const body = `<div class="head"><div><div class="name">${escapeHtml(data.businessInfo.name || 'Store')}</div>${businessLines(data, true)}</div>
<div class="doc"><div class="doctitle">${escapeHtml(data.documentTitle)}</div><div class="code">${escapeHtml(data.code)}</div></div></div>
<div class="info"><div><div>Date: ${escapeHtml(documentDate(data.timestamp))}</div>${data.cashierName === '' ? '' : `<div>Issued by: ${escapeHtml(data.cashierName)}</div>`}</div>
<div><div><strong>Customer</strong></div><div>${escapeHtml(data.customerName || 'Cash Customer')}</div></div></div>
<table><thead><tr><th class="n">#</th><th>Description</th><th class="c">Qty</th><th class="r">Unit Price</th><th class="r">Amount</th></tr></thead><tbody>${itemRows(data, true)}</tbody></table>
<div class="totals"><div><span>Subtotal</span><span>${escapeHtml(money(subtotalOf(data)))}</span></div><div class="grand"><span>TOTAL</span><span>${escapeHtml(money(data.totalAmount))}</span></div></div>
<div class="bottom"><strong>${escapeHtml(data.documentTitle)}</strong>${FooterLines.map((line) => `<div>${line}</div>`).join('')}</div>`
  return page(`Proforma ${data.code}`, style, body)
}

export function renderPreSaleSlip(data: SalesDocumentData, format: ReceiptFormat): string {
  const size = sizesOf(format)
  const money = moneyOf(data)
  const style = `@page { size: ${size.width} auto; margin: 0; }
body { font-family: 'Courier New', monospace; font-size: ${size.body}; width: ${size.width}; margin: 0 auto; padding: ${size.padding}; box-sizing: border-box; text-align: center; color: #000; }
.name { font-size: ${size.name}; font-weight: bold; border-bottom: 1px dashed #000; padding-bottom: 4px; }
.title { font-size: ${size.title}; text-transform: uppercase; margin: 6px 0; }
.code { border: 2px dashed #000; font-weight: bold; font-size: ${size.code}; letter-spacing: ${format === 'thermal-50' ? '2px' : '4px'}; padding: 6px; margin: 6px 0; }
.total { font-size: ${size.total}; font-weight: bold; }
.sep { border-top: 1px dashed #000; margin: 6px 0; }
.info { font-size: ${size.rows}; }
.foot { font-size: ${size.footer}; margin-top: 8px; }`
  const body = `<div class="name">${escapeHtml(data.businessInfo.name || 'Store')}</div>
<div class="title">Pre-Sale Slip</div>
<div class="code">${escapeHtml(data.code)}</div>
<div class="total">${escapeHtml(money(data.totalAmount))}</div>
<div class="sep"></div>
${data.customerName === '' ? '' : `<div class="info">Customer: ${escapeHtml(data.customerName)}</div>`}
<div class="info">${escapeHtml(documentDate(data.timestamp))}</div>
<div class="foot">Present this slip to retrieve your order.</div>`
  return page(`Pre-Sale ${data.code}`, style, body)
}

// A pre-sale prints its slip; every other saved document its pro-forma form.
export function renderSalesDocument(data: SalesDocumentData, format: ReceiptFormat): string {
  if (data.isPreSale) return renderPreSaleSlip(data, format)
  return format === 'standard' ? renderProformaA4(data) : renderProformaThermal(data, format)
}
