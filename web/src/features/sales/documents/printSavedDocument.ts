import { storedReceiptFormat } from '../../../shared/printing/receipts/receiptFormat.ts'
import { ReceiptService } from '../../../shared/printing/receipts/receiptService.ts'
import { renderSalesDocument } from './documentRenderers.ts'
import type { SalesDocumentData } from './salesDocumentData.ts'

export interface PrintTexts {
  unavailable: string
  failed: string
}

// A saved document found again; the till's own save dialog words it differently.
const SavedTexts: PrintTexts = { unavailable: 'Printing is unavailable on this device.', failed: 'Printing failed. Check the printer and try again.' }
export const JustSavedTexts: PrintTexts = {
  unavailable: 'Printing is unavailable on this device. Use the installed Windows app or browser print support.',
  failed: 'Failed to print. Check the printer and try again.',
}

// Prints a saved document in the device's receipt format; the text to show
// when it did not print, else null.
export async function printSavedDocument(data: SalesDocumentData, texts: PrintTexts = SavedTexts): Promise<string | null> {
  try {
    const printed = await ReceiptService.printReceipt(data, storedReceiptFormat(), renderSalesDocument)
    return printed ? null : texts.unavailable
  } catch (error) {
    return error instanceof Error && error.message !== '' ? error.message : texts.failed
  }
}
