import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { record } from '../../platform/api/memberNames.ts'
import { remoteCall, withStatus } from '../serviceCalls/remoteCall.ts'
import { CodeReply, RecordList } from '../serviceCalls/replies.ts'
import { DocumentSource } from './documentSource.ts'

// Layaways: goods held for a customer, saved from the selling and other screens.

export const LayawayNotFoundText = 'Layaway not found.'

export interface LayawayBody {
  customerName?: string
  customerId?: number | string
  storeId?: number | string
  profileId?: number
  amount?: number
  items?: readonly unknown[]
  uniqueReference?: string | null
  supplierName?: string
  supplyDate?: string | null
  layawayId?: number | null
}

function bodyOf(body: LayawayBody) {
  return {
    customerName: body.customerName ?? '',
    customerId: body.customerId ?? 0,
    storeId: body.storeId ?? 0,
    profileId: body.profileId ?? 0,
    amount: body.amount ?? 0,
    items: [...(body.items ?? [])],
    uniqueReference: body.uniqueReference ?? null,
    supplierName: body.supplierName ?? '',
    supplyDate: body.supplyDate ?? null,
  }
}

function saveRefusal(status: number, reply: Record<string, unknown> | null): string {
  const first: unknown = Array.isArray(reply?.errors) ? reply.errors[0] : undefined
  const found = [reply?.message, reply?.title, typeof first === 'object' && first !== null ? (first as { message?: unknown }).message : first].find(
    (value) => typeof value === 'string' && value !== '',
  )
  return typeof found === 'string' ? found : `Failed to save layaway: ${String(status)}`
}

const notFoundOr = (text: string) => (status: number) => (status === 404 ? LayawayNotFoundText : `${text}${String(status)}`)

const part = (id: number | string): string => encodeURIComponent(String(id))
// A text reply is the layaway's code.
const Saved = z.union([z.string().transform((code) => ({ code, id: null })), CodeReply])
// Layaways are the till's saved documents: they go on under the stored session.
const access = 'stored-session'
// The service knows a layaway again by its `uniqueReference`.
const createLayaway = endpoint({ method: 'POST', safety: { key: 'uniqueReference' }, path: (source: DocumentSource) => `/layaways?source=${String(source)}`, reply: Saved, label: 'Save Layaway', access })
const changeLayaway = endpoint({ method: 'PUT', safety: { key: 'uniqueReference' }, path: ({ id, source }: { id: number; source: DocumentSource }) => `/layaways/${String(id)}?source=${String(source)}`, reply: Saved, label: 'Save Layaway', access })
const listLayaways = endpoint({ method: 'GET', path: (query: string) => `/layaways?${query}`, reply: RecordList.nullish().transform((rows) => rows ?? []), label: 'Get Layaways', read: 'envelope', access })
const getLayaway = endpoint({ method: 'GET', path: (id: number | string) => `/layaways/${part(id)}`, reply: record({}), label: 'Get Layaway', read: 'envelope', access })
// A deleted layaway is read back from the list it leaves.
const deleteLayaway = endpoint({ method: 'DELETE', safety: { readBack: 'Get Layaways' }, path: (id: number | string) => `/layaways/${part(id)}`, reply: z.json().nullish(), label: 'Delete Layaway', read: 'envelope', access })

// The save and the delete as their endpoints declare them, for `useWrite`.
export const SaveLayaway = createLayaway
export const DeleteLayaway = deleteLayaway

export const LayawayClient = {
  save: (body: LayawayBody, source: DocumentSource = DocumentSource.Sales) =>
    remoteCall('Error saving layaway:', saveRefusal, () => {
      const id = body.layawayId ?? 0
      return id > 0 ? changeLayaway({ params: { id, source }, body: bodyOf(body) }) : createLayaway({ params: source, body: bodyOf(body) })
    }),

  list: (source: DocumentSource = DocumentSource.Sales, search?: string | null) =>
    remoteCall('Error fetching layaways:', withStatus('Failed to retrieve layaways: '), () =>
      listLayaways({ params: `source=${String(source)}${search ? `&search=${encodeURIComponent(search)}` : ''}` }),
    ),

  getById: (id: number | string) => remoteCall('Error fetching layaway:', notFoundOr('Failed to retrieve layaway: '), () => getLayaway({ params: id })),

  delete: (id: number | string, signal?: AbortSignal) =>
    remoteCall('Error deleting layaway:', notFoundOr('Failed to delete layaway: '), async () => (await deleteLayaway({ params: id, signal })) ?? id),
} as const
