import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { firstOutletId } from '../../platform/business/businessRecord.ts'
import { quantityProblem } from './quantityRule.ts'
import { postedMovementsOf, transferDetailOf, transferItemsOf, transfersOf, type Transfer } from './transferRecord.ts'

// Stock transfers on the business service: the list, one transfer, its
// items, the post that creates one movement per destination, and receiving.

export interface TransferPostBody {
  fromStoreId: number
  destinations: { toStoreId: number; items: { productId: number; quantity: number; unitCost: number }[] }[]
  statusId: 0
}

const Log = 'TransferService: Error'

async function logged<T>(what: string, work: () => Promise<T>): Promise<T> {
  try {
    return await work()
  } catch (error) {
    console.error(`${Log} ${what}:`, error)
    throw error
  }
}

const part = (id: string | number): string => encodeURIComponent(String(id))

const getTransfersAt = endpoint({ method: 'GET', path: '/transfers', reply: z.unknown().transform(transfersOf), read: 'json', label: 'Get Transfers' })
const getTransferAt = endpoint({ method: 'GET', path: (id: string) => `/transfers/${part(id)}`, reply: z.unknown().transform(transferDetailOf), label: 'Get Transfer Detail' })
const getItemsAt = endpoint({ method: 'GET', path: (id: string) => `/transfers/${part(id)}/items`, reply: z.unknown().transform(transferItemsOf), label: 'Get Transfer Items' })
const postAt = endpoint({ method: 'POST', safety: { readBack: 'Get Transfers' }, path: '/transfers', reply: z.unknown().transform(postedMovementsOf), label: 'Post Transfer' })
// Receiving names the receiving outlet itself, in place of the page's own.
const receiveAt = endpoint({ method: 'POST', safety: { readBack: 'Get Transfer Detail' }, path: (id: string) => `/transfers/${part(id)}/receive`, reply: Acknowledged, label: 'Receive Transfer', withoutOutlet: true })

// The writes as their endpoints declare them, for `useWrite`.
export const TransferWrites = { post: postAt, receive: receiveAt } as const

export const NoOutletText = 'Current outlet ID not found or invalid.'

// Every quantity passes the quantity rule before anything is sent.
export function postBodyProblem(body: TransferPostBody): string | null {
  for (const destination of body.destinations) {
    for (const item of destination.items) {
      const problem = quantityProblem(item.quantity)
      if (problem !== null) return problem
    }
  }
  return null
}

export const TransferService: {
  getTransfers: (signal?: AbortSignal) => Promise<Transfer[]>
  getTransferById: (id: string, signal?: AbortSignal) => Promise<Transfer>
  getTransferItems: (id: string, signal?: AbortSignal) => Promise<Transfer['items']>
  getTransferWithItems: (id: string, signal?: AbortSignal) => Promise<Transfer>
  postTransfer: (body: TransferPostBody & { idempotencyKey?: string }, signal?: AbortSignal) => Promise<{ movementNo: string; id: string }[]>
  receiveTransfer: (id: string, outlet: unknown, idempotencyKey?: string, signal?: AbortSignal) => Promise<unknown>
} = {
  getTransfers: (signal?: AbortSignal) => logged('fetching transfers', () => getTransfersAt({ signal })),
  getTransferById: (id: string, signal?: AbortSignal) => logged('fetching transfer', () => getTransferAt({ params: id, signal })),
  getTransferItems: (id: string, signal?: AbortSignal) => logged('fetching transfer items', () => getItemsAt({ params: id, signal })),
  // The transfer with its items: asked for on their own when the detail came without them.
  getTransferWithItems: async (id: string, signal?: AbortSignal): Promise<Transfer> => {
    const transfer = await TransferService.getTransferById(id, signal)
    return transfer.items.length > 0 ? transfer : { ...transfer, items: await TransferService.getTransferItems(id, signal) }
  },
  postTransfer: (body: TransferPostBody & { idempotencyKey?: string }, signal?: AbortSignal) =>
    logged('posting transfer', async () => {
      const problem = postBodyProblem(body)
      if (problem !== null) throw new Error(problem)
      return postAt({ body, signal })
    }),
  // The receipt carries no key the service knows: a repeat meets the transfer already received.
  receiveTransfer: (id: string, outlet: unknown, idempotencyKey?: string, signal?: AbortSignal) =>
    logged('receiving transfer', async () => {
      const outletId = firstOutletId(outlet)
      if (outletId === null) throw new Error(NoOutletText)
      return receiveAt({ params: id, headers: { outletid: outletId }, body: idempotencyKey === undefined ? undefined : { idempotencyKey }, signal })
    }),
}
