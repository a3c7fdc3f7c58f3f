import { envelope, problem, unlessDropped, type FakeRoute } from '../../../test/fakeRoute.ts'
import { setStock, stockAt, stockBook, type StockBook } from '../../../test/business/stockBook.ts'
import { madeBy, type UserNames } from '../../../test/signedInUser.ts'

// The stock counts the fake business service keeps: sessions, the products
// counted (their stock is the business's stock book's), each product's
// counter entries, and what a finalisation posted: the counted figures
// become the store's stock. `addCounterEntry`
// stands for a counter's phone; the journeys then push the count notification.
export interface CountData {
  sessions: { id: number; description: string; storeId: number; store: string; selectionMode: number; selections: string | null; startDate: string; completed: boolean; zeroStockMatched?: number }[]
  products: { productId: number; code: string; description: string; unit: string; category: string; location?: string; lastUpdated?: string; cost: number; price: number }[]
  stock: StockBook
  entries: { entryId: number; sessionId: number; productId: number; participantId: string; quantity: number; locationId: number | null; typeId: number | null }[]
  finalisations: { sessionId: number; adjustmentTypeId: unknown; zeroUntouched: unknown }[]
  adjustmentTypes: { id: number; description: string }[]
  // The items each product scope can be made of, by its mode.
  selectionItems: Record<number, { universalId: string; description: string }[]>
  dropReplies: string[]
  // The business's names for its users: a finalised count's corrections name who finalised it.
  userNames: UserNames
}

export const countData = (): CountData => ({
  sessions: [{ id: 31, description: 'Monthly count — December', storeId: 2, store: 'Shop Floor', selectionMode: 0, selections: null, startDate: '2026-12-15T09:00:00Z', completed: false }],
  products: [
    { productId: 101, code: 'MLK1', description: 'Milk 1L', unit: 'Pcs', category: 'Dairy', cost: 900, price: 1200 },
    { productId: 102, code: 'BRD', description: 'Bread loaf', unit: 'Pcs', category: 'Bakery', cost: 600, price: 800 },
  ],
  stock: stockBook({ 101: { 2: 12 }, 102: { 2: 5 } }),
  entries: [{ entryId: 1, sessionId: 31, productId: 102, participantId: 'counter-1', quantity: 5, locationId: null, typeId: 0 }],
  finalisations: [],
  adjustmentTypes: [
    { id: 0, description: 'System default' },
    { id: 4, description: 'General Stock Count' },
  ],
  selectionItems: {
    1: [{ universalId: 'dep-1', description: 'Groceries' }],
    2: [
      { universalId: '7', description: 'Dairy' },
      { universalId: '8', description: 'Bakery' },
      { universalId: '9', description: 'Frozen' },
    ],
  },
  dropReplies: [],
  userNames: () => null,
})

export function addCounterEntry(data: CountData, sessionId: number, productId: number, quantity: number, participantId = 'phone-1'): void {
  const entryId = Math.max(0, ...data.entries.map((entry) => entry.entryId)) + 1
  data.entries.push({ entryId, sessionId, productId, participantId, quantity, locationId: null, typeId: 4 })
}

function sheetOf(data: CountData, session: CountData['sessions'][number]) {
  const items = data.products.map((product, index) => {
    const entries = data.entries.filter((entry) => entry.sessionId === session.id && entry.productId === product.productId)
    const counted = entries.reduce((sum, entry) => sum + entry.quantity, 0)
    const initialStock = stockAt(data.stock, product.productId, session.storeId)
    const adjustBy = entries.length === 0 ? 0 : counted - initialStock
    return {
      itemId: index + 1,
      ...product,
      initialStock,
      currentStock: initialStock,
      finalStock: initialStock,
      counted: entries.length === 0 ? null : counted,
      adjustBy,
      countFrequency: entries.length,
      counterCount: new Set(entries.map((entry) => entry.participantId)).size,
      value: counted * product.cost,
      gain: Math.max(adjustBy, 0) * product.cost,
      loss: Math.max(-adjustBy, 0) * product.cost,
      stockChangedDuringCount: false,
    }
  })
  const gain = items.reduce((sum, item) => sum + item.gain, 0)
  const loss = items.reduce((sum, item) => sum + item.loss, 0)
  const counted = items.filter((item) => item.countFrequency > 0).length
  const summary = {
    totalProducts: items.length,
    productsAdjusted: counted,
    productsNotAdjusted: items.length - counted,
    countEntries: items.reduce((sum, item) => sum + item.countFrequency, 0),
    activeCounters: new Set(data.entries.filter((entry) => entry.sessionId === session.id).map((entry) => entry.participantId)).size,
    estimatedGain: gain,
    estimatedLoss: loss,
    difference: gain - loss,
    lastUpdated: null,
  }
  return { summary, items }
}

function sessionRecord(data: CountData, session: CountData['sessions'][number]) {
  const { items } = sheetOf(data, session)
  const matched = items.filter((item) => item.countFrequency > 0 && item.adjustBy === 0).length
  return {
    ...session,
    totalProducts: items.length,
    matchedProducts: matched + (session.zeroStockMatched ?? 0),
    unmatchedProducts: items.length - matched - (session.zeroStockMatched ?? 0),
    zeroStockMatchedProducts: session.zeroStockMatched ?? 0,
    estimatedGain: items.reduce((sum, item) => sum + item.gain, 0),
    estimatedLoss: items.reduce((sum, item) => sum + item.loss, 0),
  }
}

const found = (data: CountData, id: string) => data.sessions.find((session) => String(session.id) === id)
const Gone = () => problem(404, 'This stock-count session no longer exists.')

export const countRoutes: FakeRoute<CountData>[] = [
  { method: 'GET', path: '/stock-count/sessions', answer: (data) => envelope(data.sessions.map((session) => sessionRecord(data, session))) },
  {
    method: 'POST',
    path: '/stock-count/sessions',
    answer: (data, { body }) => {
      const id = Math.max(0, ...data.sessions.map((session) => session.id)) + 1
      data.sessions.push({ id, description: String(body.description), storeId: Number(body.storeId), store: 'Shop Floor', selectionMode: Number(body.selectionMode), selections: typeof body.selections === 'string' ? body.selections : null, startDate: new Date().toISOString(), completed: false })
      return envelope({ id })
    },
  },
  {
    method: 'GET',
    path: '/stock-count/sessions/:id',
    answer: (data, { params }) => {
      const session = found(data, params.id)
      return session ? envelope(sessionRecord(data, session)) : Gone()
    },
  },
  {
    method: 'GET',
    path: '/stock-count/sessions/:id/master-sheet',
    answer: (data, { params }) => {
      const session = found(data, params.id)
      return session ? envelope(sheetOf(data, session)) : Gone()
    },
  },
  {
    method: 'GET',
    path: '/stock-count/sessions/:id/products/:productId/counter-results',
    answer: (data, { params }) => envelope(data.entries.filter((entry) => String(entry.sessionId) === params.id && String(entry.productId) === params.productId)),
  },
  { method: 'GET', path: '/product-selection/items', answer: (data, { query }) => envelope(data.selectionItems[Number(query.get('mode'))] ?? []) },
  { method: 'GET', path: '/stock-count/sessions/:id/locations', answer: () => envelope([]) },
  { method: 'POST', path: '/stock-count/sessions/:id/invitations', answer: (data, { params }) => (found(data, params.id) ? envelope({ token: `invite-${params.id}`, expiresAt: '2026-12-16T17:00:00Z' }) : Gone()) },
  { method: 'GET', path: '/inventory-operations/adjustment-types', answer: (data) => envelope(data.adjustmentTypes) },
  {
    method: 'POST',
    path: '/stock-count/sessions/:id/manager-entries',
    answer: (data, { params, body }) => {
      const entryId = typeof body.entryId === 'number' ? body.entryId : null
      const existing = entryId === null ? undefined : data.entries.find((entry) => entry.entryId === entryId)
      if (existing) existing.quantity = Number(body.quantity)
      else addCounterEntry(data, Number(params.id), Number(body.productId), Number(body.quantity), 'manager')
      return envelope(null)
    },
  },
  {
    method: 'POST',
    path: '/stock-count/sessions/:id/products/:productId/reset-counts',
    answer: (data, { params }) => {
      data.entries = data.entries.filter((entry) => !(String(entry.sessionId) === params.id && String(entry.productId) === params.productId))
      return envelope(null)
    },
  },
  {
    method: 'POST',
    path: '/stock-count/sessions/:id/finalize',
    answer: (data, { params, body, header }) => {
      const session = found(data, params.id)
      if (!session) return Gone()
      if (session.completed) return problem(409, 'This session is already finalized.')
      const countedBy = madeBy(header('authorization'), data.userNames, '')
      // Each counted product's store stock becomes its count; an untouched one becomes 0 only when asked.
      for (const item of sheetOf(data, session).items) {
        if (item.counted !== null) setStock(data.stock, item.productId, session.storeId, item.counted, countedBy)
        else if (body.zeroUntouched === true) setStock(data.stock, item.productId, session.storeId, 0, countedBy)
      }
      session.completed = true
      data.finalisations.push({ sessionId: session.id, adjustmentTypeId: body.adjustmentTypeId, zeroUntouched: body.zeroUntouched })
      return unlessDropped(data.dropReplies, 'POST /stock-count/sessions/:id/finalize', envelope(null))
    },
  },
  {
    method: 'POST',
    path: '/stock-count/sessions/:id/close',
    answer: (data, { params }) => {
      data.sessions = data.sessions.filter((session) => String(session.id) !== params.id)
      return envelope(null)
    },
  },
]
