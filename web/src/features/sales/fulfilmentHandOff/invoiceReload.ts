import { describeError } from '../../../platform/api/describeError.ts'
import type { SalesStore } from '../salesModel.ts'

// Before a pro-forma invoice leaves fulfilment for a selling screen it is read
// again from the sales service by its number, and used only when that number
// still names the same invoice.

export type HandOffAction = 'edit' | 'reprint' | 'recall'

export interface HandOffInvoice {
  invoiceId: string
  invoiceNo: string
  storeId: string | null
  statusId: number
}

export const HandOffTexts = {
  storeMissing: 'The invoice store is missing. Refresh the invoice before editing.',
  otherInvoice: 'This reference matched another invoice. Reopen the selected invoice before continuing.',
  noSellingStore: 'Select a sales store in POS before recalling an invoice.',
  recallMismatch: 'This invoice number matched a different invoice. Recall was stopped to protect the selected invoice. Contact support before continuing.',
  reloadFailed: 'Invoice or batch could not be opened.',
} as const

export interface ReloadPorts {
  fetchInvoiceByCode: (code: string, storeId: number | string) => Promise<unknown>
  currentStore: () => SalesStore | null
}

const member = (value: unknown, names: readonly string[]): unknown => {
  if (typeof value !== 'object' || value === null) return undefined
  const record = value as Record<string, unknown>
  return names.map((name) => record[name]).find((found) => found !== undefined && found !== null && found !== '')
}

// The reloaded invoice's own id; a reply without one cannot be shown to be the same invoice.
const sameInvoice = (reply: unknown, invoiceId: string): boolean => {
  const id = member(reply, ['invoiceId', 'id', 'InvoiceId', 'Id'])
  return (typeof id === 'number' || typeof id === 'string') && String(id) === invoiceId
}

export async function reloadInvoice(action: HandOffAction, invoice: HandOffInvoice, ports: ReloadPorts): Promise<{ reply: unknown } | { refused: string }> {
  const store = action === 'recall' ? ports.currentStore()?.id : invoice.storeId
  if (store === null || store === undefined || store === '') return { refused: action === 'recall' ? HandOffTexts.noSellingStore : HandOffTexts.storeMissing }
  let reply: unknown
  try {
    reply = await ports.fetchInvoiceByCode(invoice.invoiceNo, store)
  } catch (error) {
    return { refused: describeError(error, HandOffTexts.reloadFailed) }
  }
  if (!sameInvoice(reply, invoice.invoiceId)) return { refused: action === 'recall' ? HandOffTexts.recallMismatch : HandOffTexts.otherInvoice }
  return { reply }
}
