import { storedReceiptFormat } from '../../../shared/printing/receipts/receiptFormat.ts'
import { ReceiptService } from '../../../shared/printing/receipts/receiptService.ts'
import { renderSalesDocument } from './documentRenderers.ts'
import type { SalesDocumentData } from './salesDocumentData.ts'

// Prints a saved document in the device's receipt format; the text to show
// when it did not print, else null.
export async function printSavedDocument(data: SalesDocumentData): Promise<string | null> {
  try {
    const printed = await ReceiptService.printReceipt(data, storedReceiptFormat(), renderSalesDocument)
    return printed ? null : 'Printing is unavailable on this device.'
  } catch (error) {
    return error instanceof Error && error.message !== '' ? error.message : 'Printing failed. Check the printer and try again.'
  }
}
