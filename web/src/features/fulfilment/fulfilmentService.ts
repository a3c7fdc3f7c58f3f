import { endpoint } from '../../platform/api/endpoint.ts'
import { FulfilmentInvoiceReply, QueueReply, ResolveReply, type FulfilmentInvoice, type QueueEntry } from './fulfilmentReaders.ts'

export const QueuePageSize = 50
const Label = 'Sales fulfilment'

const invoicePath = (id: string | number, step = ''): string => `/sales/fulfilment/invoices/${encodeURIComponent(String(id))}${step}`

const getQueue = endpoint({ method: 'GET', path: (query: string) => `/sales/fulfilment/queues?${query}`, reply: QueueReply, label: Label })
const resolveCode = endpoint({ method: 'GET', path: (code: string) => `/sales/fulfilment/resolve?code=${encodeURIComponent(code)}`, reply: ResolveReply, label: Label })
const getInvoice = endpoint({ method: 'GET', path: (id: string | number) => invoicePath(id), reply: FulfilmentInvoiceReply, label: Label })
export const TakeStep = endpoint({ method: 'POST', safety: { readBack: 'Sales fulfilment' }, path: ({ id, step }: { id: string | number; step: string }) => invoicePath(id, step), reply: FulfilmentInvoiceReply, label: Label })

const step = (id: string | number, path: string, body: Record<string, unknown>, signal?: AbortSignal): Promise<FulfilmentInvoice> => TakeStep({ params: { id, step: path }, body, signal })

// What a step's body may carry beside its own members.
type Sending = { idempotencyKey?: string }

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
  queue(statuses: readonly number[], search: string, skip: number, signal?: AbortSignal): Promise<QueueEntry[]> {
    const query = new URLSearchParams({ search, skip: String(skip), take: String(QueuePageSize) })
    for (const status of statuses) query.append('statuses', String(status))
    return getQueue({ params: query.toString(), signal })
  },
  async resolve(code: string): Promise<string | null> {
    const found = await resolveCode({ params: code })
    return found?.invoiceId === null || found?.invoiceId === undefined ? null : String(found.invoiceId)
  },
  invoice: (id: string | number, signal?: AbortSignal): Promise<FulfilmentInvoice> => getInvoice({ params: id, signal }),
  pick: (id: string | number, body: PickBody & Sending, signal?: AbortSignal) => step(id, '/picks', { ...body }, signal),
  count: (id: string | number, body: CountBody & Sending, signal?: AbortSignal) => step(id, '/counts', { ...body }, signal),
  finishPicking: (id: string | number, body: { revision: number } & Sending, signal?: AbortSignal) => step(id, '/picked', body, signal),
  complete: (id: string | number, body: { revision: number; adoptShortages: boolean } & Sending, signal?: AbortSignal) => step(id, '/complete', body, signal),
} as const
