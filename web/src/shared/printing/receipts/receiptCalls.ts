import { z } from 'zod'
import { endpoint } from '../../../platform/api/endpoint.ts'
import type { ReceiptData } from './receiptData.ts'
import { camelMembers, mapReceiptPrintData, receiptPrintDataSchema, type ReceiptPrintData } from './receiptPrintData.ts'

const isNotFound = (error: unknown): boolean => (error as { status?: unknown } | null)?.status === 404

// Receipts are the till's: they go on under the stored session while it may be offline.
const getPrintData = endpoint({
  method: 'GET',
  path: (receiptNo: string) => `/sales/receipts/${encodeURIComponent(receiptNo)}/print-data`,
  reply: receiptPrintDataSchema.nullish().transform((data) => data ?? null),
  label: 'Receipt print data',
  read: 'envelope',
  access: 'stored-session',
})

// GET /sales/receipts/{receiptNo}/print-data; none when the service has no such receipt.
export async function getReceiptPrintData(receiptNo: string, signal?: AbortSignal): Promise<ReceiptPrintData | null> {
  try {
    return await getPrintData({ params: receiptNo, operationId: 'receipt-print-data', signal })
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

// The receipts as a list, or inside `items`; none when the service sends nothing.
const ReceiptList = z
  .union([z.array(ReceiptSummarySchema), z.looseObject({ items: z.array(ReceiptSummarySchema).nullish() }).transform((reply) => reply.items ?? [])])
  .nullish()
  .transform((rows) => rows ?? [])
const getReceipts = endpoint({
  method: 'GET',
  path: (query: string) => (query ? `/sales/receipts?q=${encodeURIComponent(query)}` : '/sales/receipts'),
  reply: ReceiptList,
  label: 'Receipt list',
  read: 'envelope',
  access: 'stored-session',
})

// GET /sales/receipts with the optional search text.
export async function searchReceipts(query: string, signal?: AbortSignal): Promise<ReceiptSummary[]> {
  return newestFirst(await getReceipts({ params: query, operationId: 'receipt-search', signal }))
}
