import { escapeHtml } from '../../../shared/printing/escapeHtml.ts'
import type { ReceiptData } from '../../../shared/printing/receipts/receiptData.ts'
import type { ReceiptFormat } from '../../../shared/printing/receipts/receiptFormat.ts'
import { normalizeReceiptSettings } from '../../../shared/printing/receipts/receiptSettings.ts'
import type { ReceiptRenderer } from '../../../shared/printing/receipts/saleReceipt.ts'
import type { ReportRow } from '../services/reportPage.ts'

export const IncompletePaymentText = 'Payment details are incomplete. Refresh the report and try again.'
export const PaymentNotPrintedText = 'Payment could not be printed. Check the printer and try again.'
export const PaymentPrintFailedText = 'Failed to print payment.'

const shown = (value: unknown): string => (typeof value === 'string' && value !== '' ? value : typeof value === 'number' ? String(value) : '—')
const widthOf = (format: ReceiptFormat): string => (format === 'standard' ? '210mm' : format === 'thermal' ? '72mm' : '50mm')

// A payment of the report with its amounts already in the outlet's currency.
export interface PrintablePayment {
  row: ReportRow
  paymentId: number
  paidText: string
  cashText: string
  valueText: string
}

const amountOf = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0)

// Refused unless the row names a payment and an amount.
export function printablePayment(row: ReportRow, money: (amount: number) => string): { ok: true; payment: PrintablePayment } | { ok: false; error: string } {
  const id = row.paymentId
  const amount = row.amount ?? row.paidAmount
  if (typeof id !== 'number' || !Number.isSafeInteger(id) || id <= 0 || typeof amount !== 'number' || !Number.isFinite(amount)) return { ok: false, error: IncompletePaymentText }
  return {
    ok: true,
    payment: { row, paymentId: id, paidText: money(amount), cashText: money(amountOf(row.cash ?? row.cashAmount)), valueText: money(amountOf(row.totalAmount)) },
  }
}

// The receipt model the printing module carries for a payment: the header and
// settings come from it, the payment itself from the renderer.
export function paymentReceiptData(payment: PrintablePayment, business: ReceiptData['businessInfo']): ReceiptData {
  const { row } = payment
  const amount = amountOf(row.amount ?? row.paidAmount)
  return {
    receiptNo: shown(row.receiptNo),
    timestamp: typeof row.date === 'string' ? row.date : '',
    businessInfo: business,
    items: [],
    payments: [{ type: shown(row.paymentType), amount }],
    totals: { subtotal: amount, discount: 0, tax: 0, grandTotal: amount },
  }
}

// The payment receipt document; every text it takes from data is escaped.
export const paymentReceiptRenderer =
  (payment: PrintablePayment): ReceiptRenderer =>
  (data, format) => {
    const { row } = payment
    const settings = normalizeReceiptSettings(data.receiptSettings)
    const date = typeof row.date === 'string' && row.date !== '' ? new Date(row.date).toLocaleString() : '—'
    const rows: [string, unknown][] = [
      ['Payment', payment.paymentId],
      ['Date', date],
      ['Receipt', row.receiptNo],
      ['Transaction', row.journalId],
      ['Transaction type', row.transactionType],
      ['Payment method', row.paymentType],
      ['Reference', row.reference],
      ['Gateway reference', row.gatewayReference],
      ['Customer / Supplier', row.party],
      ['Staff', row.staff],
      ['Outlet', row.outlet],
      ['Store', row.store],
      ['Device', row.device],
    ]
    const list = rows.map(([label, value]) => `<dt>${escapeHtml(label)}</dt><dd>${escapeHtml(shown(value))}</dd>`).join('')
    const { name, address, phone } = data.businessInfo
    return `<!doctype html><html><head><title>Payment Receipt</title><style>@page{margin:0}body{width:${widthOf(format)};font-family:Arial,sans-serif;font-size:${String(settings.fontSize)}pt;padding:3mm;box-sizing:border-box;margin:0}header{text-align:center}dl{display:grid;grid-template-columns:auto 1fr;gap:1mm 3mm}hr{border:0;border-top:1px dashed #000}</style></head><body>
<header><strong>${escapeHtml(name)}</strong><div>${escapeHtml(address)}</div><div>${escapeHtml(phone)}</div></header>
<h2>Payment Receipt${data.isDuplicate ? ' — Duplicate' : ''}</h2><dl>${list}</dl><hr>
<p><strong>Paid: ${escapeHtml(payment.paidText)}</strong></p><p>Cash: ${escapeHtml(payment.cashText)}</p><p>Transaction value: ${escapeHtml(payment.valueText)}</p>
<footer>${escapeHtml(settings.thankYouMessage)}</footer></body></html>`
  }
