import { createOperationId } from '../../platform/telemetry/operationId.ts'
import { PrintDispatcher } from '../printing/printDispatcher.ts'
import { PrintOperationalError } from '../printing/printFailure.ts'
import { sheetHtml, type Sheet, type SheetLayout } from './sheetDocument.ts'

// The page settles on the layout before the print starts.
export const PrintStartDelayMs = 100

export const SheetPrintTexts = {
  unsupported: 'Printing did not complete. Check the printer set up for this computer and try again.',
  unknown: 'The printer outcome is unknown. Check for a printed sheet before printing again.',
  failed: 'The sheet did not print.',
} as const

const wait = (ms: number) =>
  new Promise<void>((resolve) => {
    setTimeout(resolve, ms)
  })

// One print of the sheet (or of several, one after another): A4 sheets go to the office printer, slips to the
// receipt printer at their measured height. Null when it printed, else what
// to tell the user.
export async function printSheet(sheet: Sheet | readonly Sheet[], layout: SheetLayout): Promise<string | null> {
  await wait(PrintStartDelayMs)
  try {
    const reply = await PrintDispatcher.printHtml({
      html: sheetHtml(sheet, layout),
      purpose: layout === 'a4' ? 'office' : 'receipt',
      operationId: createOperationId('sheet'),
      measureVariableHeight: layout === 'slip',
    })
    return reply.status === 'unsupported' ? SheetPrintTexts.unsupported : null
  } catch (error) {
    if (error instanceof PrintOperationalError && (error.code === 'outcome-unknown' || error.duplicateRisk)) return SheetPrintTexts.unknown
    return error instanceof PrintOperationalError ? `${SheetPrintTexts.failed} ${error.action}` : SheetPrintTexts.unsupported
  }
}
