import { useEffect, useMemo, useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import type { ReceiptData } from '../../shared/printing/receipts/receiptData.ts'
import type { ReceiptFormat } from '../../shared/printing/receipts/receiptFormat.ts'
import { ReceiptService } from '../../shared/printing/receipts/receiptService.ts'
import { renderSaleReceipt } from '../../shared/printing/receipts/saleReceipt.ts'
import { hasRecipient } from '../../shared/printing/waybill/waybillCalls.ts'
import { renderWaybill, type WaybillRecipient } from '../../shared/printing/waybill/waybillDocument.ts'
import { waybillDataOf, waybillFormat } from '../../shared/printing/waybill/waybillPrint.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { PrintingQueries } from './printingQueries.ts'

export type DocumentKind = 'receipt' | 'waybill'

export const NoRecipientText = 'This transaction has no saved recipient name and delivery address. A waybill cannot be printed.'

const PreviewOperationId = 'receipt-preview'

// What Receipt Preview shows and prints: the receipt itself, or the sale's
// waybill once its recipient has loaded. `problem` is why it cannot print.
export interface ReceiptDocument {
  html: string | null
  problem: string | null
  loading: boolean
  // The format the printer is asked about and the document prints in.
  format: ReceiptFormat
  print: (approvalSessionId: string | null) => Promise<boolean>
}

export function useReceiptDocument(receiptNo: string, data: ReceiptData | null, kind: DocumentKind, format: ReceiptFormat, config: Record<string, unknown>): ReceiptDocument {
  const waybill = useQuery(PrintingQueries.waybill(receiptNo, kind === 'waybill'))
  const recipient: WaybillRecipient | null = kind === 'waybill' && hasRecipient(waybill.data ?? null) ? (waybill.data ?? null) : null
  const printedFormat = kind === 'waybill' ? waybillFormat(format) : format
  // The document prepared for what is shown now; an earlier choice's document is never shown.
  const source = useMemo(() => ({ data, recipient, printedFormat }), [data, recipient, printedFormat])
  const [prepared, setPrepared] = useState<{ source: typeof source; html: string } | null>(null)
  const waiting = kind === 'waybill' && recipient === null

  useEffect(() => {
    const { data: receipt, recipient: to, printedFormat: shape } = source
    if (!receipt || waiting) return
    let current = true
    const document =
      to === null
        ? ReceiptService.prepareReceiptDocument(receipt, shape, renderSaleReceipt, PreviewOperationId)
        : ReceiptService.prepareReceiptDocument(waybillDataOf(receipt, to, config), shape, renderWaybill, PreviewOperationId)
    void document.then(
      (ready) => {
        if (current) setPrepared({ source, html: ready.html })
      },
      () => {
        if (current) setPrepared(null)
      },
    )
    return () => {
      current = false
    }
  }, [source, waiting, config])
  const html = !waiting && prepared?.source === source ? prepared.html : null

  const problem =
    kind === 'receipt'
      ? null
      : waybill.isError
        ? describeError(waybill.error, 'Unable to load waybill.')
        : waybill.isPending
          ? null
          : recipient === null
            ? NoRecipientText
            : null

  const print = (approvalSessionId: string | null): Promise<boolean> => {
    if (!data) return Promise.resolve(false)
    if (recipient === null) return ReceiptService.printReceipt({ ...data, approvalSessionId }, printedFormat, renderSaleReceipt)
    return ReceiptService.printReceipt(waybillDataOf(data, recipient, config), printedFormat, renderWaybill)
  }

  return { html, problem, loading: kind === 'waybill' && waybill.isPending, format: printedFormat, print }
}
