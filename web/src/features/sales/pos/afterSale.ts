import { TelemetryLogger } from '../../../platform/telemetry/telemetryLogger.ts'
import { PrintOperationalError } from '../../../shared/printing/printFailure.ts'
import { printProblem } from '../../../shared/printing/printProblem.ts'
import type { ReceiptData } from '../../../shared/printing/receipts/receiptData.ts'
import { loadCommittedReceipt } from '../../../shared/printing/receipts/receiptCalls.ts'
import { ReceiptService } from '../../../shared/printing/receipts/receiptService.ts'
import { renderSaleReceipt } from '../../../shared/printing/receipts/saleReceipt.ts'

// After the service has taken a sale: its receipt as the service keeps it,
// and the printing of it, whose outcome the completion dialog shows.

export interface CompletedReceipt {
  receipt: ReceiptData
  // False when the committed receipt could not be loaded: nothing is printed.
  loaded: boolean
}

export const receiptNotLoadedText = (receiptNo: string): string =>
  `Sale ${receiptNo} completed, but its receipt could not be loaded. Nothing was printed; use Reprint Receipt to try again.`

// What the till knows of its own sale and the service's receipt may leave
// out: the cashier's name and the cash tendered, from which the change follows.
function withTillFacts(committed: ReceiptData, draft: ReceiptData): ReceiptData {
  const tendered = new Map(draft.payments.map((payment) => [payment.type, payment.cash]))
  return {
    ...committed,
    cashierInfo: committed.cashierInfo?.name ? committed.cashierInfo : draft.cashierInfo,
    payments: committed.payments.map((payment) => (payment.cash === null || payment.cash === undefined ? { ...payment, cash: tendered.get(payment.type) ?? payment.cash } : payment)),
  }
}

export async function committedReceipt(
  draft: ReceiptData,
  keep: Partial<ReceiptData>,
  load: typeof loadCommittedReceipt = loadCommittedReceipt,
): Promise<CompletedReceipt> {
  try {
    const receipt = withTillFacts(await load(draft.receiptNo, draft.currency ?? {}, undefined, keep), draft)
    return { receipt, loaded: true }
  } catch (error) {
    TelemetryLogger.error('sale.receipt.authoritative-load-failed', 'Sale completed but its committed receipt could not be loaded', {
      receiptNo: draft.receiptNo,
      error: error instanceof Error ? error.message : String(error),
    })
    return { receipt: { ...draft, ...keep, authoritativeReceiptUnavailable: true }, loaded: false }
  }
}

export type PrintState =
  | { kind: 'idle' }
  | { kind: 'printing' }
  | { kind: 'printed' }
  | { kind: 'unavailable' }
  // `outcomeUnknown`: paper may have come out; check before printing again.
  // `message` in plain words; `details` the host's own text.
  | { kind: 'failed'; message: string; details: string; action: string; outcomeUnknown: boolean }

export const PrintUnavailableText = 'Printing is unavailable on this device. Use Reprint Receipt from a device with a printer, or the browser print dialog.'
export const CheckPrinterText = 'Check the printer and its queue before reprinting, so the receipt is not printed twice.'
const GenericPrintAction = 'Check the printer, then use Reprint Receipt.'

export async function printCompletedReceipt(
  receipt: ReceiptData,
  format: unknown,
  print: typeof ReceiptService.printReceipt = (data, chosen, renderer) => ReceiptService.printReceipt(data, chosen, renderer),
): Promise<PrintState> {
  try {
    return (await print(receipt, format, renderSaleReceipt)) ? { kind: 'printed' } : { kind: 'unavailable' }
  } catch (error) {
    console.error('Auto-print failed:', error)
    const { text, details } = printProblem(error)
    if (error instanceof PrintOperationalError) {
      const outcomeUnknown = error.duplicateRisk
      return { kind: 'failed', message: text, details, action: outcomeUnknown ? CheckPrinterText : error.action, outcomeUnknown }
    }
    return { kind: 'failed', message: text, details, action: GenericPrintAction, outcomeUnknown: false }
  }
}
