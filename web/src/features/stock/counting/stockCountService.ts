import { z } from 'zod'
import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { members } from '../../../platform/api/memberNames.ts'
import { operationRows, operationValue, readNumber as numeric } from '../../../shared/inventoryOperations/operationReplies.ts'

// The business service's stock counts: sessions, their master sheets and the
// manager's steps on them. The service holds the counts and the arithmetic
// of the final posting.

const Sub = 'Stock count'
const part = (id: number | string): string => encodeURIComponent(String(id))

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

const Invitation = members({ token: text, expiresAt: text, expiresOn: text, expiry: text }).transform((reply) => ({ token: reply.token, expires: reply.expiresAt || reply.expiresOn || reply.expiry }))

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

// Replies come as the value itself or inside `data` or `result`; lists as their records.
const valueOf = <Schema extends z.ZodType>(schema: Schema) => z.unknown().transform(operationValue).pipe(schema)
const Rows = z.unknown().transform(operationRows)
// A reply that is not a list is refused: a cut reply must not read as no
// sessions, an empty scope or a product nobody counted.
const rowsOf = <Schema extends z.ZodType>(schema: Schema) => valueOf(z.array(schema))
// The new session's id, as the record or as the bare value; null when it names none.
const CreatedId = z.unknown().transform((reply): number | null => {
  const value = operationValue(reply)
  const id = typeof value === 'object' && value !== null ? (value as { id?: unknown }).id : value
  return typeof id === 'number' ? id : null
})

const sessionsAt = (id: number | string, path = ''): string => `/stock-count/sessions/${part(id)}${path}`
const ofProduct = ({ id, productId }: { id: number; productId: number }, path: string): string => sessionsAt(id, `/products/${part(productId)}${path}`)

const getSessions = endpoint({ method: 'GET', path: '/stock-count/sessions', reply: rowsOf(CountSession), label: 'Get Stock Count Sessions' })
const getSession = endpoint({ method: 'GET', path: (id: number) => sessionsAt(id), reply: valueOf(CountSession), label: 'Get Session' })
const getSelectionItems = endpoint({ method: 'GET', path: (mode: number) => `/product-selection/items?mode=${String(mode)}`, reply: rowsOf(SelectionItem).transform((items) => items.filter((item) => item.universalId !== '')), label: 'Get Selection Items' })
const createSession = endpoint({ method: 'POST', safety: 'plain', path: '/stock-count/sessions', reply: CreatedId, label: 'Create Session' })
// Posting the differences moves stock; the service knows it by no key, so the
// session is read back (`completed`) after no answer.
const finalizeSession = endpoint({ method: 'POST', safety: { readBack: 'Get Session' }, path: (id: number) => sessionsAt(id, '/finalize'), reply: Acknowledged, label: 'Finalize Session' })
const createInvitation = endpoint({ method: 'POST', safety: 'plain', path: (id: number) => sessionsAt(id, '/invitations'), reply: valueOf(Invitation), label: Sub })
const getMasterSheet = endpoint({ method: 'GET', path: (id: number) => sessionsAt(id, '/master-sheet'), reply: valueOf(MasterSheet), label: Sub })
const getCounterResults = endpoint({ method: 'GET', path: (product: { id: number; productId: number }) => ofProduct(product, '/counter-results'), reply: rowsOf(CounterResult), label: Sub })
const getLocations = endpoint({ method: 'GET', path: (id: number) => sessionsAt(id, '/locations'), reply: Rows, label: Sub })
// A count entered twice would be counted twice; the service knows it by no
// key, so the product's counter results show whether it landed.
const submitManagerEntry = endpoint({ method: 'POST', safety: { readBack: Sub }, path: (id: number) => sessionsAt(id, '/manager-entries'), reply: Acknowledged, label: Sub })
const resetProductCounts = endpoint({ method: 'POST', safety: { readBack: Sub }, path: (product: { id: number; productId: number }) => ofProduct(product, '/reset-counts'), reply: Acknowledged, label: Sub })
const closeSession = endpoint({ method: 'POST', safety: 'plain', path: (id: number) => sessionsAt(id, '/close'), reply: Acknowledged, label: Sub })

// The writes of a session's counts as their endpoints declare them, for `useWrite`.
export const CountWrites = { entry: submitManagerEntry, reset: resetProductCounts, finalise: finalizeSession } as const

// The reads, whose query options the count queries make.
export const StockCountReads = { getSessions, getSession, getSelectionItems, getMasterSheet, getCounterResults, getLocations }

export const StockCountService = {
  getSession: (id: number) => getSession({ params: id }),
  getSelectionItems: (mode: number) => getSelectionItems({ params: mode }),
  createSession: (session: NewSession) => createSession({ body: session }),
  finalizeSession: (id: number, body: Finalisation & { idempotencyKey?: string }, signal?: AbortSignal) => finalizeSession({ params: id, body, signal }),
  createInvitation: (id: number) => createInvitation({ params: id, body: { expiresInMinutes: 480 } }),
  getCounterResults: (id: number, productId: number) => getCounterResults({ params: { id, productId } }),
  getLocations: (id: number) => getLocations({ params: id }),
  submitManagerEntry: (id: number, entry: ManagerEntry & { idempotencyKey?: string }, signal?: AbortSignal) => submitManagerEntry({ params: id, body: entry, signal }),
  resetProductCounts: (id: number, productId: number, body: { idempotencyKey?: string } = {}, signal?: AbortSignal) => resetProductCounts({ params: { id, productId }, body, signal }),
  closeSession: (id: number) => closeSession({ params: id }),
}
