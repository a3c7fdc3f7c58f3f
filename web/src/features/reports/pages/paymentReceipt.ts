import { printInWindow } from '../services/printWindow.ts'
import type { ReportRow } from '../services/reportPage.ts'

export const IncompletePaymentText = 'Payment details are incomplete. Refresh the report and try again.'
export const PaymentNotPrintedText = 'Payment could not be printed. Check the printer and try again.'

const escapeHtml = (text: string): string =>
  text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;').replaceAll('"', '&quot;').replaceAll("'", '&#39;')
const shown = (value: unknown): string => (typeof value === 'string' && value !== '' ? value : typeof value === 'number' ? String(value) : '—')

export interface ReceiptLayout {
  format: string
  fontSize?: number
  companyName: string
  address?: string
  phoneNumber?: string
  thankYou?: string
  duplicate?: boolean
}

const widthOf = (format: string): string => (format === 'standard' ? '210mm' : format === 'thermal' ? '72mm' : '50mm')

// The printable payment receipt; refused unless it names a payment and an amount.
export function paymentReceiptDocument(payment: ReportRow, layout: ReceiptLayout, money: (amount: number) => string): { ok: true; html: string } | { ok: false; error: string } {
  const id = payment.paymentId
  const amount = payment.amount ?? payment.paidAmount
  if (typeof id !== 'number' || !Number.isSafeInteger(id) || id <= 0 || typeof amount !== 'number' || !Number.isFinite(amount)) return { ok: false, error: IncompletePaymentText }
  const size = Math.min(18, Math.max(7, layout.fontSize ?? 9))
  const date = typeof payment.date === 'string' ? new Date(payment.date).toLocaleString() : '—'
  const rows: [string, unknown][] = [
    ['Payment', id],
    ['Date', date],
    ['Receipt', payment.receiptNo],
    ['Transaction', payment.journalId],
    ['Transaction type', payment.transactionType],
    ['Payment method', payment.paymentType],
    ['Reference', payment.reference],
    ['Gateway reference', payment.gatewayReference],
    ['Customer / Supplier', payment.party],
    ['Staff', payment.staff],
    ['Outlet', payment.outlet],
    ['Store', payment.store],
    ['Device', payment.device],
  ]
  const list = rows.map(([label, value]) => `<dt>${escapeHtml(label)}</dt><dd>${escapeHtml(shown(value))}</dd>`).join('')
  const money2 = (value: unknown) => escapeHtml(money(typeof value === 'number' ? value : 0))
  const html = `<!doctype html><html><head><title>Payment Receipt</title><style>@page{margin:0}body{width:${widthOf(layout.format)};font-family:Arial,sans-serif;font-size:${String(size)}pt;padding:3mm;box-sizing:border-box;margin:0}header{text-align:center}dl{display:grid;grid-template-columns:auto 1fr;gap:1mm 3mm}hr{border:0;border-top:1px dashed #000}</style></head><body>
<header><strong>${escapeHtml(layout.companyName)}</strong><div>${escapeHtml(layout.address ?? '')}</div><div>${escapeHtml(layout.phoneNumber ?? '')}</div></header>
<h2>Payment Receipt${layout.duplicate ? ' — Duplicate' : ''}</h2><dl>${list}</dl><hr>
<p><strong>Paid: ${money2(amount)}</strong></p><p>Cash: ${money2(payment.cash ?? payment.cashAmount)}</p><p>Transaction value: ${money2(payment.totalAmount)}</p>
<footer>${escapeHtml(layout.thankYou ?? '')}</footer></body></html>`
  return { ok: true, html }
}

// How a payment receipt reaches the printer; the receipts module takes this over.
export type PrintDocument = (html: string) => Promise<boolean>

export const browserPrint: PrintDocument = (html) => Promise.resolve(printInWindow(html, 'width=420,height=700'))
