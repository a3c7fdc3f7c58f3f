import { describeError } from '../../../platform/api/describeError.ts'
import type { ReceiptData } from '../../../shared/printing/receipts/receiptData.ts'
import { storedReceiptFormat } from '../../../shared/printing/receipts/receiptFormat.ts'
import { ReceiptService } from '../../../shared/printing/receipts/receiptService.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { paymentReceiptData, paymentReceiptRenderer, PaymentNotPrintedText, PaymentPrintFailedText, printablePayment } from './paymentReceipt.ts'

// Prints a payment of the report like every other receipt: the stored receipt
// format, the print profiles and the dispatcher. Null when printed, else the text to show.
export async function printPayment(row: ReportRow, money: (amount: number) => string, business: ReceiptData['businessInfo']): Promise<string | null> {
  const checked = printablePayment(row, money)
  if (!checked.ok) return checked.error
  try {
    const printed = await ReceiptService.printReceipt(paymentReceiptData(checked.payment, business), storedReceiptFormat(), paymentReceiptRenderer(checked.payment))
    return printed ? null : PaymentNotPrintedText
  } catch (error) {
    return describeError(error, PaymentPrintFailedText)
  }
}
