import { ApiClient } from '../../platform/api/apiClient.ts'
import { declaredWrite } from '../../platform/api/endpoint.ts'
import { record } from '../../platform/api/memberNames.ts'
import { readReply } from '../../platform/api/readReply.ts'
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

// A layaway holds goods: the service knows a repeat by its reference.
export const SaveLayaway = declaredWrite('POST', 'Save Layaway', { key: 'uniqueReference' })

export const LayawayClient = {
  save: (body: LayawayBody, source: DocumentSource = DocumentSource.Sales) =>
    remoteCall('Error saving layaway:', saveRefusal, async () => {
      const id = body.layawayId ?? 0
      const envelope =
        id > 0
          ? await ApiClient.put(`/layaways/${String(id)}?source=${String(source)}`, bodyOf(body), { reply: 'body' })
          : await ApiClient.post(`/layaways?source=${String(source)}`, bodyOf(body), { reply: 'body' })
      const data = envelope.data ?? envelope
      if (typeof data === 'string') return { code: data, id: null }
      return readReply(CodeReply, data, 'Layaway')
    }),

  list: (source: DocumentSource = DocumentSource.Sales, search?: string | null) =>
    remoteCall('Error fetching layaways:', withStatus('Failed to retrieve layaways: '), async () => {
      const searching = search ? `&search=${encodeURIComponent(search)}` : ''
      const { data } = await ApiClient.get(`/layaways?source=${String(source)}${searching}`)
      return data === null || data === undefined ? [] : readReply(RecordList, data, 'Layaways')
    }),

  getById: (id: number | string) =>
    remoteCall('Error fetching layaway:', notFoundOr('Failed to retrieve layaway: '), async () =>
      readReply(record({}), (await ApiClient.get(`/layaways/${encodeURIComponent(String(id))}`)).data, 'Layaway'),
    ),

  delete: (id: number | string) =>
    remoteCall('Error deleting layaway:', notFoundOr('Failed to delete layaway: '), async () => {
      const { data } = await ApiClient.delete(`/layaways/${encodeURIComponent(String(id))}`)
      return data ?? id
    }),
} as const

