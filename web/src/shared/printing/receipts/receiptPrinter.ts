import { is_desktop_host } from '../../../platform/runtime/runtime.ts'
import { PrintDispatcher } from '../printDispatcher.ts'
import { listPrinters } from '../printerInventory.ts'
import { DefaultProfiles } from '../printProfile.ts'
import { normalizeReceiptFormat } from './receiptFormat.ts'

export const NoPrinterText = 'No printer is set up on this computer. Connect the receipt printer, then print again.'
export const PrinterNotCheckedText = 'The printer could not be checked. Check that it is connected and switched on, then print again.'

// Whether a receipt of this format has a printer to go to, asked before
// anything is spent on it (a supervisor's approval): null when it has, else
// why not. A plain browser prints through its own dialog.
export async function receiptPrinterProblem(format: unknown): Promise<string | null> {
  if (!is_desktop_host()) return null
  const purpose = normalizeReceiptFormat(format) === 'standard' ? 'office' : 'receipt'
  try {
    const profile = await PrintDispatcher.getProfile(purpose).catch(() => DefaultProfiles[purpose])
    if (profile.printerName !== '') {
      const checked = await PrintDispatcher.validateConfiguredPrinter(profile.printerName)
      return checked.valid ? null : checked.message
    }
    const printers = await listPrinters()
    return printers.supported && (Boolean(printers.defaultPrinter) || printers.printers.length > 0) ? null : NoPrinterText
  } catch (error) {
    console.error('Receipt printer check failed:', error)
    return PrinterNotCheckedText
  }
}
