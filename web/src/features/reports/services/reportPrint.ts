import { showToast } from '../../../kit/toastStore.ts'
import { PrintDispatcher } from '../../../shared/printing/printDispatcher.ts'
import { PrintOperationalError } from '../../../shared/printing/printFailure.ts'

export const ReportPrintFailedText = 'The report could not be printed.'

// A report's document on the office printer, through the page's one print road:
// the spooler in the desktop host, the browser's print dialog in a browser.
export async function printReport(html: string, dispatcher: Pick<typeof PrintDispatcher, 'printHtml'> = PrintDispatcher): Promise<void> {
  try {
    await dispatcher.printHtml({ html, purpose: 'office', operationId: `report-${crypto.randomUUID()}` })
  } catch (error) {
    showToast(error instanceof PrintOperationalError ? error.message : ReportPrintFailedText, 'error')
  }
}
