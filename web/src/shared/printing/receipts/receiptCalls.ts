import { z } from 'zod'
import { ApiClient } from '../../../platform/api/apiClient.ts'
import { readReply } from '../../../platform/api/readReply.ts'
import type { ReceiptData } from './receiptData.ts'
import { camelMembers, mapReceiptPrintData, receiptPrintDataSchema, type ReceiptPrintData } from './receiptPrintData.ts'

const isNotFound = (error: unknown): boolean => (error as { status?: unknown } | null)?.status === 404

// GET /sales/receipts/{receiptNo}/print-data; none when the service has no such receipt.
export async function getReceiptPrintData(receiptNo: string, signal?: AbortSignal): Promise<ReceiptPrintData | null> {
  try {
    const reply = await ApiClient.get(`/sales/receipts/${encodeURIComponent(receiptNo)}/print-data`, { operationId: 'receipt-print-data', signal })
    if (reply.data === null || reply.data === undefined) return null
    return readReply(receiptPrintDataSchema, reply.data, 'Receipt print data')
  } catch (error) {
    if (isNotFound(error)) return null
    throw error
  }
}

export type PrintDataLoader = (receiptNo: string) => Promise<ReceiptPrintData | null>

// The receipt of a committed sale, as the service keeps it.
export async function loadCommittedReceipt(
  receiptNo: string,
  currency: { code?: string; locale?: string } = {},
  loader: PrintDataLoader = getReceiptPrintData,
  overrides: Partial<ReceiptData> = {},
): Promise<ReceiptData> {
  const printData = await loader(receiptNo)
  if (!printData) throw new Error(`Committed receipt ${receiptNo} is not available for printing.`)
  return {
    ...mapReceiptPrintData(printData, currency),
    ...overrides,
    receiptNo: printData.receiptNo || receiptNo,
    isDuplicate: false,
    isOffline: false,
  }
}

const text = z.union([z.string(), z.number()]).transform(String).nullish()
const ReceiptSummarySchema = z.preprocess(
  camelMembers,
  z.object({ receiptNo: text, customerName: text, date: text }).loose().transform((row) => ({
    receiptNo: row.receiptNo ?? '',
    customerName: row.customerName ?? null,
    date: row.date ?? null,
  })),
)
export type ReceiptSummary = z.output<typeof ReceiptSummarySchema>

const timeOf = (summary: ReceiptSummary): number => {
  const time = summary.date === null ? Number.NaN : Date.parse(summary.date)
  return Number.isNaN(time) ? Number.NEGATIVE_INFINITY : time
}

// Newest first: the receipt a cashier reprints is nearly always the last one.
export const newestFirst = (summaries: readonly ReceiptSummary[]): ReceiptSummary[] => [...summaries].sort((a, b) => timeOf(b) - timeOf(a))

// GET /sales/receipts with the optional search text.
export async function searchReceipts(query: string, signal?: AbortSignal): Promise<ReceiptSummary[]> {
  const path = query ? `/sales/receipts?q=${encodeURIComponent(query)}` : '/sales/receipts'
  const reply = await ApiClient.get(path, { operationId: 'receipt-search', signal })
  const rows = reply.data ?? []
  return newestFirst(readReply(z.array(ReceiptSummarySchema), Array.isArray(rows) ? rows : ((rows as { items?: unknown }).items ?? []), 'Receipt list'))
}
