import { createOperationId } from '../../platform/telemetry/operationId.ts'
import { escapeHtml } from '../printing/escapeHtml.ts'
import { PrintDispatcher } from '../printing/printDispatcher.ts'
import { normalizeReceiptFormat, receiptPurpose, type ReceiptFormat } from '../printing/receipts/receiptFormat.ts'
import { normalizeReceiptSettings } from '../printing/receipts/receiptSettings.ts'

export interface DepositReceiptData {
  journalId: number
  amount: number
  date: string
  transactor: string
  paymentMethod: string
  reference: string
  remarks: string | null
  store: string | null
  pointOfSale: string | null
  formattedAmount: string
}

export interface ReceiptCompany {
  name: string
  address: string
  phone: string
}

export const DepositRequiredText = 'A recorded deposit is required before printing a receipt.'
export const PrintUnavailableText = 'Printing is unavailable. Check the printer and try again.'
const PrintFailedText = 'Receipt could not be printed. You can retry printing.'

// A receipt is printed only for a deposit the service recorded.
export function depositReceiptRefusal(data: Pick<DepositReceiptData, 'journalId' | 'amount'>): string | null {
  const recorded = Number.isSafeInteger(data.journalId) && data.journalId > 0
  return recorded && Number.isFinite(data.amount) && data.amount > 0 ? null : DepositRequiredText
}

const sentence = (text: string): string => (/[.!?]$/.test(text) ? text : `${text}.`)

export const recordedButNotPrinted = (reason: string | null | undefined): string =>
  `Deposit recorded. ${reason !== null && reason !== undefined && reason.trim() !== '' ? sentence(reason.trim()) : PrintFailedText} Do not record the deposit again.`

const pageWidth = (format: ReceiptFormat): string => (format === 'standard' ? '210mm' : format === 'thermal' ? '72mm' : '50mm')

const shown = (value: string | number | null | undefined): string => (value === null || value === undefined || String(value).trim() === '' ? '—' : escapeHtml(value))

export function renderDepositReceipt(data: DepositReceiptData, company: ReceiptCompany, format: unknown, settings: Record<string, unknown>): string {
  const normalized = normalizeReceiptFormat(format)
  const { fontSize, thankYouMessage } = normalizeReceiptSettings(settings)
  const terms: [string, string | number | null][] = [
    ['Deposit reference', data.journalId],
    ['Received from', data.transactor],
    ['Date', data.date],
    ['Payment method', data.paymentMethod],
    ['Reference', data.reference],
    ['Store', data.store],
    ['Device', data.pointOfSale],
    ['Remarks', data.remarks],
  ]
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Customer Deposit Receipt ${escapeHtml(data.journalId)}</title>
<style>@page { size: ${pageWidth(normalized)} auto; margin: 0; }
body { margin: 0; padding: 4mm; font-family: Arial, sans-serif; font-size: ${String(fontSize)}pt; }
h1 { font-size: 1.2em; margin: 2mm 0; } .company { font-weight: bold; } dl { margin: 2mm 0; } dt { font-weight: bold; } dd { margin: 0 0 1mm 0; }
.amount { font-weight: bold; border-bottom: 1px dashed #000; padding-bottom: 2mm; } .center { text-align: center; }</style></head>
<body><div class="center"><div class="company">${escapeHtml(company.name)}</div><div>${escapeHtml(company.address)}</div><div>${escapeHtml(company.phone)}</div>
<h1>Customer Deposit Receipt</h1><p>Money received on account.</p></div>
<dl>${terms.map(([term, value]) => `<dt>${term}</dt><dd>${shown(value)}</dd>`).join('')}</dl>
<p class="amount">Amount received: ${escapeHtml(data.formattedAmount)}</p>
<p class="center">${escapeHtml(thankYouMessage)}</p></body></html>`
}

// The text to show when the receipt did not print, else null.
export async function printDepositReceipt(data: DepositReceiptData, company: ReceiptCompany, format: unknown, settings: Record<string, unknown>): Promise<string | null> {
  const refusal = depositReceiptRefusal(data)
  if (refusal !== null) return refusal
  try {
    const reply = await PrintDispatcher.printHtml({
      html: renderDepositReceipt(data, company, format, settings),
      purpose: receiptPurpose(normalizeReceiptFormat(format)),
      operationId: createOperationId('print'),
      measureVariableHeight: true,
    })
    return reply.status === 'printed' ? null : recordedButNotPrinted(PrintUnavailableText)
  } catch (error) {
    return recordedButNotPrinted(error instanceof Error ? error.message : null)
  }
}
