import { ApiClient } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { refusalText } from '../../shared/serviceCalls/failureOf.ts'
import { CodeReply } from '../../shared/serviceCalls/replies.ts'
import { remoteCall } from '../../shared/serviceCalls/remoteCall.ts'
import { buildInvoiceRequest, type InvoiceDraft, type InvoiceKind } from './salesRequests.ts'
import type { SalesStore } from './salesModel.ts'

// Pre-sales and pro-forma invoices.

function submissionText(kind: InvoiceKind, status: number, body: Record<string, unknown> | null): string {
  const shorter = `${kind} submission failed: ${String(status)}`
  const words = typeof body?.message === 'string' && body.message !== '' ? body.message : null
  return words === null ? shorter : `${shorter} - ${words}`
}

// A saved document is a keyed write: its key travels as `idempotencyKey`. A
// reply without a body keeps the client's error, so a cut reply stays unconfirmed.
export async function submitInvoice(invoice: InvoiceDraft, kind: InvoiceKind, store: SalesStore | null, sending: { idempotencyKey: string; signal?: AbortSignal }) {
  const request = { ...buildInvoiceRequest(invoice, kind, store), idempotencyKey: sending.idempotencyKey }
  const path = kind === 'PreSales' ? '/sales/pre-sales' : '/sales/proforma'
  return remoteCall('Error submitting invoice:', (status, body) => (body === null ? null : submissionText(kind, status, body)), async () => {
    const envelope = await ApiClient.post(path, request, { signal: sending.signal })
    const data = envelope.data ?? envelope
    return { success: true as const, code: readReply(CodeReply, data, 'Invoice').code, data }
  })
}

export const deleteInvoice = (id: number | string) =>
  remoteCall('Error deleting invoice:', (status, body) => refusalText(body) ?? `Failed to delete invoice: ${String(status)}`, async () => {
    const envelope = await ApiClient.delete(`/sales/invoices/${encodeURIComponent(String(id))}`)
    return envelope.data ?? id
  })
