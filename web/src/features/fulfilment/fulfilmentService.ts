import { ApiClient, type ApiRequestOptions } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import { FulfilmentInvoiceReply, QueueReply, ResolveReply, type FulfilmentInvoice, type QueueEntry } from './fulfilmentReaders.ts'

export const QueuePageSize = 50
const Label = 'Sales fulfilment'

const call = (): ApiRequestOptions => ({ ...signedIn(), reply: 'body', label: Label })
const invoicePath = (id: string | number, step = ''): string => `/sales/fulfilment/invoices/${encodeURIComponent(String(id))}${step}`

async function step(id: string | number, path: string, body: Record<string, unknown>): Promise<FulfilmentInvoice> {
  const reply = await ApiClient.post(invoicePath(id, path), body, call())
  return readReply(FulfilmentInvoiceReply, reply.data, 'Fulfilment invoice')
}

export interface PickBody {
  revision: number
  itemId: string | number
  quantity: number
  storeId: string | number
}
export interface CountBody {
  revision: number
  itemId: string | number
  quantity: number
  boxId: number | null
}

// The business service's pro-forma fulfilment calls; every step carries the
// invoice's revision and answers the invoice as it now stands (409 when stale).
export const FulfilmentService = {
  async queue(statuses: readonly number[], search: string, skip: number, signal?: AbortSignal): Promise<QueueEntry[]> {
    const query = new URLSearchParams({ search, skip: String(skip), take: String(QueuePageSize) })
    for (const status of statuses) query.append('statuses', String(status))
    const reply = await ApiClient.get(`/sales/fulfilment/queues?${query.toString()}`, { ...call(), signal })
    return readReply(QueueReply, reply.data, 'Fulfilment queue')
  },
  async resolve(code: string): Promise<string | null> {
    const reply = await ApiClient.get(`/sales/fulfilment/resolve?code=${encodeURIComponent(code)}`, call())
    const found = readReply(ResolveReply, reply.data, 'Fulfilment invoice')
    return found?.invoiceId === null || found?.invoiceId === undefined ? null : String(found.invoiceId)
  },
  async invoice(id: string | number, signal?: AbortSignal): Promise<FulfilmentInvoice> {
    const reply = await ApiClient.get(invoicePath(id), { ...call(), signal })
    return readReply(FulfilmentInvoiceReply, reply.data, 'Fulfilment invoice')
  },
  pick: (id: string | number, body: PickBody) => step(id, '/picks', { ...body }),
  count: (id: string | number, body: CountBody) => step(id, '/counts', { ...body }),
  finishPicking: (id: string | number, body: { revision: number }) => step(id, '/picked', body),
  complete: (id: string | number, body: { revision: number; adoptShortages: boolean }) => step(id, '/complete', body),
} as const
