import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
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

// These calls never restarted set-up on a refusal.
export const postInvoice = endpoint({
  method: 'POST',
  safety: { readBack: 'Invoices' },
  path: (kind: InvoiceKind) => (kind === 'PreSales' ? '/sales/pre-sales' : '/sales/proforma'),
  reply: CodeReply,
  label: 'Invoice',
  access: 'stored-session',
  read: 'data-or-envelope',
  options: { restartSetup: false },
})
export const removeInvoice = endpoint({
  method: 'DELETE',
  safety: { readBack: 'Invoices' },
  path: (id: number | string) => `/sales/invoices/${encodeURIComponent(String(id))}`,
  reply: Acknowledged,
  label: 'Delete Invoice',
  access: 'stored-session',
  read: 'envelope',
  options: { restartSetup: false },
})

// A saved document is a keyed write: its key travels as `idempotencyKey`. A
// reply without a body keeps the client's error, so a cut reply stays unconfirmed.
export async function submitInvoice(invoice: InvoiceDraft, kind: InvoiceKind, store: SalesStore | null, sending: { idempotencyKey: string; signal?: AbortSignal }) {
  const body = { ...buildInvoiceRequest(invoice, kind, store), idempotencyKey: sending.idempotencyKey }
  return remoteCall('Error submitting invoice:', (status, reply) => (reply === null ? null : submissionText(kind, status, reply)), async () => {
    const { code, id } = await postInvoice({ params: kind, body, signal: sending.signal })
    return { success: true as const, code, id }
  })
}

export const deleteInvoice = (id: number | string, signal?: AbortSignal) =>
  remoteCall('Error deleting invoice:', (status, body) => refusalText(body) ?? `Failed to delete invoice: ${String(status)}`, () => removeInvoice({ params: id, signal }))
