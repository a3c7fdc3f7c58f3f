import { escapeHtml } from '../../shared/printing/escapeHtml.ts'
import { code128Svg } from '../../shared/printing/barcodeSvg.ts'
import { PrintDispatcher } from '../../shared/printing/printDispatcher.ts'
import { PrintOperationalError } from '../../shared/printing/printFailure.ts'
import type { FulfilmentInvoice, FulfilmentLine } from './fulfilmentReaders.ts'

export interface FulfilmentSheet {
  heading: string
  identifier: string
  lines: readonly FulfilmentLine[]
  // The batch lists what is required, a box what was counted into it.
  quantity: (line: FulfilmentLine) => number | null
}

export function fulfilmentSheetHtml(invoice: FulfilmentInvoice, sheet: FulfilmentSheet): string {
  const barcode = code128Svg(sheet.identifier, { width: 2, height: 55, margin: 6, displayValue: false }, sheet.identifier) ?? ''
  const rows = sheet.lines
    .map(
      (line) =>
        `<tr><td>${escapeHtml(line.code)}</td><td>${escapeHtml(line.description)}</td><td>${escapeHtml(sheet.quantity(line))}</td><td>${escapeHtml(line.unit)}</td></tr>`,
    )
    .join('')
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>${escapeHtml(sheet.heading)}</title><style>
body { font-family: Arial, sans-serif; font-size: 14px; color: #000; margin: 0; padding: 12mm; }
h1 { font-size: 22px; margin: 0 0 8px; }
.barcode svg { max-width: 100%; height: auto; }
.identifier { font-family: 'Courier New', monospace; margin: 4px 0 12px; }
table { width: 100%; border-collapse: collapse; }
th, td { text-align: left; padding: 6px 4px; border-bottom: 1px solid #ddd; }
.note { margin-top: 16px; font-size: 12px; }
</style></head><body>
<h1>${escapeHtml(sheet.heading)}</h1>
<p>Invoice: ${escapeHtml(invoice.invoiceNo)}</p>
<div class="barcode">${barcode}</div>
<p class="identifier">${escapeHtml(sheet.identifier)}</p>
<table><thead><tr><th>Code</th><th>Product</th><th>Quantity</th><th>Unit</th></tr></thead><tbody>${rows}</tbody></table>
<p class="note">Picking records physical handling only. It does not reserve or deduct stock.</p>
</body></html>`
}

export type SheetOutcome = 'printed' | 'unsupported' | 'failed' | 'outcome-unknown'

export const SheetOutcomeTexts: Readonly<Record<SheetOutcome, string>> = {
  printed: 'Print request sent. Confirm the document at the printer.',
  'outcome-unknown': 'The printer outcome is unknown. Check for a printed document before retrying.',
  unsupported: 'Printing did not complete. Check the configured office printer and try again.',
  failed: 'Printing did not complete. Check the configured office printer and try again.',
}

// Prints once on the office printer; a failure that may have reached paper is "outcome-unknown".
export async function printFulfilmentSheet(invoice: FulfilmentInvoice, sheet: FulfilmentSheet): Promise<SheetOutcome> {
  try {
    const reply = await PrintDispatcher.printHtml({
      html: fulfilmentSheetHtml(invoice, sheet),
      purpose: 'office',
      operationId: `fulfilment-${crypto.randomUUID()}`,
    })
    return reply.status === 'unsupported' ? 'unsupported' : 'printed'
  } catch (error) {
    return error instanceof PrintOperationalError && (error.code === 'outcome-unknown' || error.duplicateRisk) ? 'outcome-unknown' : 'failed'
  }
}
