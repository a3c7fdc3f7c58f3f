import { z } from 'zod'
import { ApiClient, type ApiRequestOptions } from '../../../platform/api/apiClient.ts'
import { declaredWrite } from '../../../platform/api/endpoint.ts'
import { members } from '../../../platform/api/memberNames.ts'
import { readReply } from '../../../platform/api/readReply.ts'
import { signedIn } from '../../../platform/auth/signedIn.ts'
import { operationRows, operationValue, readNumber as numeric } from '../../../shared/inventoryOperations/operationReplies.ts'

// The business service's stock counts: sessions, their master sheets and the
// manager's steps on them. The service holds the counts and the arithmetic
// of the final posting.

const options = (label: string, signal?: AbortSignal): ApiRequestOptions => ({ ...signedIn(), reply: 'body', label, signal })
const Sub = 'Stock count'
// The writes of a session's counts, for `useWrite`. A finalised session moves
// stock, and an entry or a reset changes what it will move; the service knows
// none by a key, so the session's sheet shows whether one landed.
export const CountWrites = {
  entry: declaredWrite('POST', 'Submit Manager Entry', { readBack: Sub }),
  reset: declaredWrite('POST', 'Reset Product Counts', { readBack: Sub }),
  finalise: declaredWrite('POST', 'Finalize Session', { readBack: Sub }),
} as const

const part = (id: number | string): string => encodeURIComponent(String(id))
const since = (value?: string): string => (value ? `?since=${encodeURIComponent(value)}` : '')

const num = z.unknown().optional().transform((value) => numeric(value) ?? 0)
const numOrNull = z.unknown().optional().transform(numeric)
const text = z.unknown().optional().transform((value) => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : ''))
const textOrNull = z.unknown().optional().transform((value) => (typeof value === 'string' && value !== '' ? value : null))
const flag = z.unknown().optional().transform((value) => value === true)

export const CountSession = members({
  id: num,
  description: text,
  storeId: num,
  store: text,
  selectionMode: num,
  selections: textOrNull,
  startDate: text,
  endDate: textOrNull,
  completed: flag,
  totalProducts: num,
  matchedProducts: num,
  unmatchedProducts: num,
  zeroStockMatchedProducts: num,
  estimatedGain: num,
  estimatedLoss: num,
})
export type CountSession = z.infer<typeof CountSession>

export const SheetItem = members({
  itemId: num,
  productId: num,
  code: text,
  description: text,
  unit: text,
  brand: text,
  category: text,
  department: text,
  manufacturer: text,
  location: text,
  imageUrl: text,
  initialStock: num,
  currentStock: num,
  finalStock: num,
  counted: numOrNull,
  adjustBy: num,
  countFrequency: num,
  counterCount: num,
  cost: num,
  price: num,
  value: num,
  gain: num,
  loss: num,
  lastUpdated: textOrNull,
  stockChangedDuringCount: flag,
})
export type SheetItem = z.infer<typeof SheetItem>

export const SheetSummary = members({
  totalProducts: num,
  productsAdjusted: num,
  productsNotAdjusted: num,
  countEntries: num,
  activeCounters: num,
  estimatedGain: num,
  estimatedLoss: num,
  difference: num,
  lastUpdated: textOrNull,
})
export type SheetSummary = z.infer<typeof SheetSummary>

export const MasterSheet = members({ summary: SheetSummary.catch(SheetSummary.parse({})), items: z.array(SheetItem).catch([]) })
export type MasterSheet = z.infer<typeof MasterSheet>

export const CounterResult = members({ entryId: num, participantId: text, quantity: num, location: text, locationId: numOrNull, typeId: numOrNull, enteredOn: text })
export type CounterResult = z.infer<typeof CounterResult>

// One item a product scope can be made of: a department, a purchase invoice, a lay away…
export const SelectionItem = members({ universalId: text, description: text })
export type SelectionItem = z.infer<typeof SelectionItem>

const Invitation = members({ token: text, expiresAt: text, expiresOn: text, expiry: text })

export interface NewSession {
  storeId: number
  description: string
  locationId: null
  selectionMode: number
  selections: string | null
}

export interface ManagerEntry {
  entryId: number | null
  productId: number
  locationId: number | null
  typeId: number
  quantity: number
}

export interface Finalisation {
  adjustmentTypeId: number
  zeroUntouched: boolean
}

const sessionsAt = (id: number | string, path = ''): string => `/stock-count/sessions/${part(id)}${path}`

export const StockCountService = {
  // Lists that are not lists are refused: a cut reply must not read as no sessions, or as a product nobody counted.
  getSessions: async (): Promise<CountSession[]> =>
    readReply(z.array(CountSession), operationValue((await ApiClient.get('/stock-count/sessions', options('Get Stock Count Sessions'))).data), 'Get Stock Count Sessions'),
  getSession: async (id: number): Promise<CountSession> => readReply(CountSession, operationValue((await ApiClient.get(sessionsAt(id), options('Get Session'))).data), 'Get Session'),
  getSessionItems: async (id: number, from?: string) => operationRows((await ApiClient.get(sessionsAt(id, `/items${since(from)}`), options('Get Session Items'))).data),
  getItemCounts: async (id: number, from?: string) => operationRows((await ApiClient.get(sessionsAt(id, `/item-counts${since(from)}`), options('Get Item Counts'))).data),
  getSummary: async (id: number) => operationValue((await ApiClient.get(sessionsAt(id, '/summary'), options('Get Summary'))).data),
  // A reply that is not a list is refused, never read as a scope without items.
  getSelectionItems: async (mode: number, signal?: AbortSignal): Promise<SelectionItem[]> =>
    readReply(z.array(SelectionItem), operationValue((await ApiClient.get(`/product-selection/items?mode=${String(mode)}`, options('Get Selection Items', signal))).data), 'Get Selection Items').filter((item) => item.universalId !== ''),
  createSession: async (session: NewSession): Promise<unknown> => operationValue((await ApiClient.post('/stock-count/sessions', session, options('Create Session'))).data),
  saveItemCount: async (count: Record<string, unknown>) => operationValue((await ApiClient.post('/stock-count/sessions/counts', count, options('Save Item Count'))).data),
  deleteItemCount: async (id: number) => operationValue((await ApiClient.delete(`/stock-count/sessions/counts/${part(id)}`, options('Delete Item Count'))).data),
  finalizeSession: async (id: number, body: Finalisation & { idempotencyKey?: string }, signal?: AbortSignal) =>
    operationValue((await ApiClient.post(sessionsAt(id, '/finalize'), body, options('Finalize Session', signal))).data),
  resetSession: async (id: number) => operationValue((await ApiClient.post(sessionsAt(id, '/reset'), undefined, options('Reset Session'))).data),
  deleteSession: async (id: number) => operationValue((await ApiClient.delete(sessionsAt(id), options('Delete Session'))).data),
  createInvitation: async (id: number): Promise<{ token: string; expires: string }> => {
    const reply = readReply(Invitation, operationValue((await ApiClient.post(sessionsAt(id, '/invitations'), { expiresInMinutes: 480 }, options(Sub))).data), Sub)
    return { token: reply.token, expires: reply.expiresAt || reply.expiresOn || reply.expiry }
  },
  getMasterSheet: async (id: number, signal?: AbortSignal): Promise<MasterSheet> =>
    readReply(MasterSheet, operationValue((await ApiClient.get(sessionsAt(id, '/master-sheet'), options(Sub, signal))).data), Sub),
  getCounterResults: async (id: number, productId: number): Promise<CounterResult[]> =>
    readReply(z.array(CounterResult), operationValue((await ApiClient.get(sessionsAt(id, `/products/${part(productId)}/counter-results`), options(Sub))).data), Sub),
  getLocations: async (id: number) => operationRows((await ApiClient.get(sessionsAt(id, '/locations'), options(Sub))).data),
  submitManagerEntry: async (id: number, entry: ManagerEntry & { idempotencyKey?: string }, signal?: AbortSignal) =>
    operationValue((await ApiClient.post(sessionsAt(id, '/manager-entries'), entry, options(Sub, signal))).data),
  resetProductCounts: async (id: number, productId: number, body: { idempotencyKey?: string } = {}, signal?: AbortSignal) =>
    operationValue((await ApiClient.post(sessionsAt(id, `/products/${part(productId)}/reset-counts`), body, options(Sub, signal))).data),
  closeSession: async (id: number) => operationValue((await ApiClient.post(sessionsAt(id, '/close'), undefined, options(Sub))).data),
}
