import { envelope, problem, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'
import { moveStock, stockAt, stockBook, totalStock, type StockBook } from '../../test/business/stockBook.ts'
import { madeBy, type UserNames } from '../../test/signedInUser.ts'

// Stock transfers as the fake business service keeps them: the products,
// listed with their stock per store (digit-named columns) from the business's
// stock book, the movements a post created, what
// each receipt and requisition call carried, and the requisitions.
// `dropReplies` names routes ("POST /transfers") whose next answer is lost
// after the change is made.

type Row = Record<string, unknown>

export interface FakeStore {
  id: number
  name: string
  outletId: number
  outletName: string
}

export interface FakeMovement {
  moveId: number
  movementNo: string
  fromStoreId: number
  toStoreId: number
  statusId: number
  enteredOn: string
  staff: string
  receivedBy: string | null
  receivedOn: string | null
  items: { productId: number; quantity: number; unitCost: number }[]
}

export interface FakeRequisition {
  id: number
  productId: number
  fromStoreId: number
  toStoreId: number
  quantity: number
  status: 'pending' | 'fulfilled' | 'rejected'
}

export interface TransferData {
  // The business's names for its users, for the records a signed-in user makes.
  userNames: UserNames
  stores: FakeStore[]
  // What the list tells of each product besides its stock.
  products: Row[]
  stock: StockBook
  movements: FakeMovement[]
  posts: Row[]
  receipts: { id: string; outletid: string; idempotencyKey: unknown }[]
  requisitions: FakeRequisition[]
  fulfilments: { ids: unknown; query: string }[]
  rejections: unknown[]
  generations: Row[]
  dropReplies: string[]
  nextNumber: number
}

export const transferData = (): TransferData => ({
  stores: [
    { id: 1, name: 'Main Store', outletId: 5, outletName: 'Corner Shop' },
    { id: 2, name: 'Front Shop', outletId: 6, outletName: 'Harbour Kiosk' },
    { id: 3, name: 'Warehouse', outletId: 5, outletName: 'Corner Shop' },
  ],
  products: [
    { id: 101, code: 'MLK1', description: 'Milk 1L', unit: 'Carton', allowFractions: false, cost: 900, price: 1200 },
    { id: 102, code: 'RCE5', description: 'Rice 5kg', unit: 'Bag', allowFractions: true, cost: 6000, price: 7500 },
    { id: 103, code: 'SOAP', description: 'Bath soap', unit: 'Bar', allowFractions: false, cost: 150, price: 250 },
  ],
  userNames: () => null,
  stock: stockBook({ 101: { 1: 5, 2: 4, 3: 8 }, 102: { 1: 3.5, 2: 0, 3: 6 }, 103: { 1: 0, 2: 10, 3: 30 } }),
  movements: [
    { moveId: 41, movementNo: 'TRF-0041', fromStoreId: 3, toStoreId: 1, statusId: 1, enteredOn: '2026-12-10T09:15:00', staff: 'Ada Tester', receivedBy: 'Bola Ade', receivedOn: '2026-12-10T15:40:00', items: [{ productId: 103, quantity: 12, unitCost: 150 }] },
  ],
  posts: [],
  receipts: [],
  requisitions: [
    { id: 71, productId: 101, fromStoreId: 3, toStoreId: 2, quantity: 4, status: 'pending' },
    { id: 72, productId: 103, fromStoreId: 3, toStoreId: 1, quantity: 6, status: 'pending' },
  ],
  fulfilments: [],
  rejections: [],
  generations: [],
  dropReplies: [],
  nextNumber: 42,
})

const storeOf = (data: TransferData, id: number): FakeStore | undefined => data.stores.find((store) => store.id === id)
const productOf = (data: TransferData, id: number): Row | undefined => data.products.find((product) => product.id === id)

// A product as the list shows it: its stock in all and in each store. The
// purchases read the same list, their products named as they name them.
function listed(data: TransferData, product: Row): Row {
  const id = Number(product.id ?? product.ProductId)
  return { ...product, totalStocks: totalStock(data.stock, id), ...Object.fromEntries(data.stores.map((store) => [String(store.id), stockAt(data.stock, id, store.id)])) }
}

function shown(data: TransferData, movement: FakeMovement): Row {
  const from = storeOf(data, movement.fromStoreId)
  const to = storeOf(data, movement.toStoreId)
  const items = movement.items.map((item) => {
    const product = productOf(data, item.productId) ?? {}
    return { code: product.code, description: product.description, unit: product.unit, store: from?.name, type: 'Transfer Out', typeId: 9, stockIn: 0, stockOut: item.quantity, quantity: item.quantity, costPrice: product.price, department: 'Groceries', category: 'Provisions', manufacturer: 'Acme Foods' }
  })
  return {
    moveId: movement.moveId,
    movementNo: movement.movementNo,
    fromStore: from?.name,
    fromOutletId: from?.outletId,
    fromOutletName: from?.outletName,
    toStore: to?.name,
    toOutletId: to?.outletId,
    toOutletName: to?.outletName,
    statusId: movement.statusId,
    enteredOn: movement.enteredOn,
    staff: movement.staff,
    receivedBy: movement.receivedBy,
    receivedOn: movement.receivedOn,
    totalValue: movement.items.reduce((sum, item) => sum + item.quantity * Number(productOf(data, item.productId)?.price ?? 0), 0),
    totalQuantity: movement.items.reduce((sum, item) => sum + item.quantity, 0),
    totalItems: movement.items.length,
    items,
  }
}

type Destination = { toStoreId?: unknown; items?: unknown }
type Item = { productId?: unknown; quantity?: unknown; unitCost?: unknown }

function post(data: TransferData, body: Row, staff: string): unknown {
  const fromStoreId = Number(body.fromStoreId)
  const destinations = (Array.isArray(body.destinations) ? body.destinations : []) as Destination[]
  return destinations.map((destination) => {
    const items = ((Array.isArray(destination.items) ? destination.items : []) as Item[]).map((item) => ({ productId: Number(item.productId), quantity: Number(item.quantity), unitCost: Number(item.unitCost) }))
    for (const item of items) moveStock(data.stock, item.productId, fromStoreId, -item.quantity, 'transfer', staff)
    const moveId = data.nextNumber++
    const movementNo = `TRF-${String(moveId).padStart(4, '0')}`
    data.movements.push({ moveId, movementNo, fromStoreId, toStoreId: Number(destination.toStoreId), statusId: 0, enteredOn: new Date().toISOString(), staff, receivedBy: null, receivedOn: null, items })
    return { movementNo, moveId }
  })
}

const requisitionRow = (data: TransferData, requisition: FakeRequisition): Row => {
  const product = productOf(data, requisition.productId) ?? {}
  return {
    id: requisition.id,
    description: product.description,
    code: product.code,
    requestedQuantity: requisition.quantity,
    fromStoreName: storeOf(data, requisition.fromStoreId)?.name,
    toStoreName: storeOf(data, requisition.toStoreId)?.name,
    available: stockAt(data.stock, requisition.productId, requisition.fromStoreId),
  }
}

const idsOf = (body: unknown): number[] => (Array.isArray(body) ? body.map(Number) : [])

export const transferRoutes: FakeRoute<TransferData>[] = [
  { method: 'GET', path: '/supplies/products', answer: (data) => envelope(data.products.map((product) => listed(data, product))) },
  { method: 'GET', path: '/transfers', answer: (data) => envelope(data.movements.map((movement) => shown(data, movement))) },
  {
    method: 'GET',
    path: '/transfers/:id',
    answer: (data, { params }) => {
      const movement = data.movements.find((entry) => String(entry.moveId) === params.id)
      return movement ? envelope(shown(data, movement)) : problem(404, 'Transfer not found.')
    },
  },
  {
    method: 'POST',
    path: '/transfers',
    answer: (data, { body, header }) => {
      data.posts.push(body)
      return unlessDropped(data.dropReplies, 'POST /transfers', envelope(post(data, body, madeBy(header('authorization'), data.userNames, 'Stock Tester'))))
    },
  },
  {
    method: 'POST',
    path: '/transfers/:id/receive',
    answer: (data, { params, header, body }) => {
      const outletid = header('outletid')
      data.receipts.push({ id: params.id, outletid, idempotencyKey: body.idempotencyKey })
      const movement = data.movements.find((entry) => String(entry.moveId) === params.id)
      if (!movement) return problem(404, 'Transfer not found.')
      const to = storeOf(data, movement.toStoreId)
      if (movement.statusId === 0 && String(to?.outletId) !== outletid) return problem(400, `This transfer can only be received by outlet ${to?.outletName ?? ''}.`)
      if (movement.statusId !== 0) return problem(409, 'This transfer has already been received.')
      const receivedBy = madeBy(header('authorization'), data.userNames, 'Stock Tester')
      for (const item of movement.items) moveStock(data.stock, item.productId, movement.toStoreId, item.quantity, 'transfer', receivedBy)
      Object.assign(movement, { statusId: 1, receivedBy, receivedOn: new Date().toISOString() })
      return unlessDropped(data.dropReplies, 'POST /transfers/:id/receive', envelope({ moveId: movement.moveId, statusId: 1 }))
    },
  },
  { method: 'GET', path: '/inventory-operations/transfer-requisitions', answer: (data) => envelope(data.requisitions.filter((entry) => entry.status === 'pending').map((entry) => requisitionRow(data, entry))) },
  {
    method: 'POST',
    path: '/inventory-operations/transfer-requisitions',
    answer: (data, { body }) => {
      const items = (Array.isArray(body.items) ? body.items : []) as Item[]
      for (const item of items) data.requisitions.push({ id: 70 + data.requisitions.length + 2, productId: Number(item.productId), fromStoreId: Number(body.fromStoreId), toStoreId: Number(body.toStoreId), quantity: Number(item.quantity), status: 'pending' })
      return unlessDropped(data.dropReplies, 'POST /inventory-operations/transfer-requisitions', envelope({ created: items.length }))
    },
  },
  {
    method: 'POST',
    path: '/inventory-operations/transfer-requisitions/reject',
    answer: (data, { body }) => {
      data.rejections.push(body)
      for (const requisition of data.requisitions) if (idsOf(body).includes(requisition.id)) requisition.status = 'rejected'
      return unlessDropped(data.dropReplies, 'POST /inventory-operations/transfer-requisitions/reject', envelope(null))
    },
  },
  {
    method: 'POST',
    path: '/inventory-operations/transfer-requisitions/fulfil',
    // The body is the bare list of ids and carries no key: every request
    // fulfils what it names, again if it comes again.
    answer: (data, { body, query, header }) => {
      data.fulfilments.push({ ids: body, query: query.toString() })
      const chosen = data.requisitions.filter((entry) => idsOf(body).includes(entry.id))
      for (const requisition of chosen) {
        requisition.status = 'fulfilled'
        post(data, { fromStoreId: requisition.fromStoreId, destinations: [{ toStoreId: requisition.toStoreId, items: [{ productId: requisition.productId, quantity: requisition.quantity, unitCost: 0 }] }] }, madeBy(header('authorization'), data.userNames, 'Stock Tester'))
      }
      return unlessDropped(data.dropReplies, 'POST /inventory-operations/transfer-requisitions/fulfil', envelope({ fulfilled: chosen.length }))
    },
  },
  {
    method: 'POST',
    path: '/inventory-operations/generate',
    answer: (data, { body }) => {
      data.generations.push(body)
      return unlessDropped(data.dropReplies, 'POST /inventory-operations/generate', envelope([{ productId: 103, code: 'SOAP', description: 'Bath soap', suggestedQuantity: 12 }]))
    },
  },
]
