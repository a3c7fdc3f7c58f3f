import { failureMessage } from './printFailure.ts'

// A printing failure in a cashier's words. The host's own text names system
// calls and error numbers; it stays in the details and in telemetry.
export interface PrintProblem {
  text: string
  details: string
}

export const NoPrintServiceText = "No print service is running on this computer, so nothing can be printed. Start the computer's printing service (CUPS), or ask whoever looks after this computer."
export const PrintServiceSilentText = 'The print service on this computer is not answering. Wait a moment and try again; if it keeps happening, restart the computer.'
export const NoPrinterSetUpText = 'No printer is set up on this computer. Add a printer, or choose one in the printer settings.'
export const ChoosePrinterText = 'Choose a printer for this print first, in the printer settings.'
export const PrinterNotAvailableText = 'The printer is not available. Check that it is switched on, connected and has paper, then try again.'
export const PrintNotConfirmedText = 'The printer did not confirm the print. Look whether it printed before trying again, so nothing is printed twice.'
export const CannotPrintDirectlyText = "This computer cannot print directly. Use the browser's print dialog instead."
export const PrintNotPreparedText = 'The print could not be prepared. Try again.'
export const PrintersUnreadableText = 'The printers of this computer could not be listed.'
export const PrintNotDoneText = 'The print did not go through. Check the printer and its queue, then try again.'

// The first cause whose words appear in the host's text, in this order: a
// cause named inside another ("Enumerate …: Cannot reach the print spooler …")
// wins over the outer one.
const Causes: readonly { words: readonly string[]; text: string }[] = [
  { words: ['cannot reach the print spooler'], text: NoPrintServiceText },
  { words: ['print spooler did not answer'], text: PrintServiceSilentText },
  { words: ['no windows printer is configured'], text: NoPrinterSetUpText },
  { words: ['select a printer'], text: ChoosePrinterText },
  { words: ['printer is unavailable', 'printer is not present', 'printer is not currently installed', 'printer is offline'], text: PrinterNotAvailableText },
  { words: ['timed out', 'callback closed unexpectedly'], text: PrintNotConfirmedText },
  { words: ['not support direct printing', 'printing is unavailable on this platform', 'native silent printing is not available'], text: CannotPrintDirectlyText },
  { words: ['create hidden print webview', 'access print webview', 'inject receipt html', 'render print webview'], text: PrintNotPreparedText },
  { words: ['enumerate windows printers'], text: PrintersUnreadableText },
]

export function printProblem(error: unknown): PrintProblem {
  const details = failureMessage(error)
  const lowered = details.toLowerCase()
  const cause = Causes.find((candidate) => candidate.words.some((words) => lowered.includes(words)))
  return { text: cause?.text ?? PrintNotDoneText, details }
}
