import { catalogueQuery, catalogueTable, seedProducts, type FakeProduct } from './fakeCatalogue.ts'
import { createDocuments, type Documents } from './fakeDocuments.ts'
import { createSalesBook, offlineResult, onlineResult, type FakeSale, type SalesBook } from './fakeSalesBook.ts'

// The selling side of the fake business service: stores, price profiles, the
// catalogue, sales with their idempotency, invoices, receipts, layaways and the
// health check. It answers requests described independently of any server, so
// the journeys' HTTP server and msw in the unit tests serve the same routes.

export interface SalesFakeRequest {
  method: string
  path: string
  query: URLSearchParams
  body: string
  // Header names in lower case.
  headers?: Readonly<Record<string, string>>
}

export type SalesOutcome =
  | { kind: 'answer'; status: number; body: unknown; problem: boolean; delayMs: number }
  // Close the connection without an answer.
  | { kind: 'drop'; delayMs: number }

// A fault on one route ("POST /sales", or a pattern such as
// "GET /sales/receipts/:receiptNo/print-data"): a status with problem details,
// a dropped connection, a delay before the normal answer, or the change applied
// and then the connection dropped (a lost reply). Once or always.
export interface SalesFault {
  status?: number
  body?: unknown
  drop?: boolean
  applyThenDrop?: boolean
  delayMs?: number
  times?: 'once' | 'always'
}

export interface LoggedSalesRequest {
  method: string
  path: string
  route: string
  query: Record<string, string>
  headers: Readonly<Record<string, string>>
  body: unknown
}

export interface SalesFake {
  products: FakeProduct[]
  book: SalesBook
  documents: Documents
  stores: Record<string, unknown>[]
  priceProfiles: Record<string, unknown>[]
  agents: Record<string, unknown>[]
  priceLevels: { id: number; itemId: number; description: string; quantity: number; price: number }[]
  requests: LoggedSalesRequest[]
  // The service's clock, epoch milliseconds.
  now: () => number
  seed: (count: number) => void
  changeProduct: (id: string, change: Partial<FakeProduct>) => void
  setFault: (route: string, fault: SalesFault | null) => void
  answer: (request: SalesFakeRequest) => SalesOutcome | undefined
}

interface Reply {
  status: number
  body: unknown
  problem?: boolean
}

const envelope = (data: unknown, extra: Record<string, unknown> = {}): Reply => ({
  status: 200,
  body: { success: true, data, message: 'OK', errors: null, ...extra },
})
const problem = (status: number, title: string, errorCode?: string): Reply => ({
  status,
  body: { status, title, ...(errorCode ? { errorCode } : {}), errors: [{ message: title }] },
  problem: true,
})
const notFound = (title: string): Reply => problem(404, title, 'Quillmar.Sales.NotFound')

type Handler = (fake: SalesFake, request: SalesFakeRequest, params: Record<string, string>, body: Record<string, unknown>) => Reply

interface Route {
  method: string
  path: string
  handler: Handler
}

function saleReply(fake: SalesFake, body: Record<string, unknown>): Reply {
  const recorded = fake.book.record(body, 'online', fake.now())
  if ('refused' in recorded) return problem(400, recorded.refused, 'Quillmar.Sales.Invalid')
  return envelope(onlineResult(recorded.sale))
}

function offlineUpload(fake: SalesFake, upload: Record<string, unknown>): Record<string, unknown> {
  if (typeof upload.offlineReceiptNo !== 'string' || upload.offlineReceiptNo === '') {
    return { status: 'failed', offlineReceiptNo: null, error: 'An offline sale needs its offline receipt number.' }
  }
  return offlineResult(fake.book.record(upload, 'offline', fake.now()), upload)
}

function receiptSummary(sale: FakeSale): Record<string, unknown> {
  const payments = (sale.request.payments ?? []) as { amount?: number }[]
  return {
    receiptNo: sale.receiptNo,
    offlineReceiptNo: sale.offlineReceiptNo,
    date: new Date(sale.createdAt).toISOString(),
    customerName: (sale.request.customer as { name?: unknown } | undefined)?.name ?? 'CASH CUSTOMER',
    amount: payments.reduce((sum, payment) => sum + (payment.amount ?? 0), 0),
  }
}

function printData(sale: FakeSale): Record<string, unknown> {
  return {
    ...receiptSummary(sale),
    uniqueReference: sale.uniqueReference,
    journalId: sale.journalId,
    customer: sale.request.customer,
    items: sale.request.items,
    payments: sale.request.payments,
  }
}

function withinDates(sale: FakeSale, query: URLSearchParams): boolean {
  const from = query.get('dateFrom')
  const to = query.get('dateTo')
  const day = new Date(sale.createdAt).toISOString().slice(0, 10)
  return (!from || day >= from.slice(0, 10)) && (!to || day <= to.slice(0, 10))
}

function numberParam(value: string | null, fallback: number): number {
  const number = Number(value)
  return value === null || !Number.isFinite(number) ? fallback : number
}

function removed(list: { id: number }[], id: string, missing: string): Reply {
  const index = list.findIndex((entry) => String(entry.id) === id)
  if (index < 0) return notFound(missing)
  list.splice(index, 1)
  return envelope(Number(id))
}

const Routes: readonly Route[] = [
  { method: 'GET', path: '/environment/health', handler: () => envelope({ status: 'Healthy' }) },
  { method: 'GET', path: '/stores/shops', handler: (fake) => envelope(fake.stores.filter((store) => store.isShop !== false)) },
  { method: 'GET', path: '/stores', handler: (fake) => envelope(fake.stores) },
  { method: 'GET', path: '/sales/price-profiles', handler: (fake) => envelope(fake.priceProfiles) },
  { method: 'GET', path: '/sales/agents', handler: (fake) => envelope(fake.agents) },
  {
    method: 'GET',
    path: '/sales/categories',
    handler: (fake) => {
      const seen = new Map<number, Record<string, unknown>>()
      for (const product of fake.products) {
        if (!seen.has(product.categoryId)) {
          seen.set(product.categoryId, { Id: product.categoryId, UniversalId: `C-${String(product.categoryId)}`, Description: product.category, DepartmentId: product.departmentId })
        }
      }
      return envelope([...seen.values()])
    },
  },
  {
    method: 'GET',
    path: '/sales/price-levels',
    handler: (fake) =>
      envelope({ fields: ['Id', 'ItemId', 'Description', 'Quantity', 'Price'], data: fake.priceLevels.map((level) => [level.id, level.itemId, level.description, level.quantity, level.price]) }),
  },
  {
    method: 'GET',
    path: '/sales/retail',
    handler: (fake, request) => {
      if (!request.query.get('storeID')) return problem(400, 'A store is required.', 'Quillmar.Sales.Invalid')
      return envelope(catalogueTable(fake.products, catalogueQuery(request.query)), { timestamp: new Date(fake.now()).toISOString() })
    },
  },
  { method: 'POST', path: '/sales', handler: (fake, _request, _params, body) => saleReply(fake, body) },
  { method: 'POST', path: '/sales/submit-offline', handler: (fake, _request, _params, body) => envelope(offlineUpload(fake, body)) },
  {
    method: 'POST',
    path: '/sales/submit-offline/batch',
    handler: (fake, _request, _params, body) => {
      if (!Array.isArray(body.sales)) return problem(400, 'The batch needs its sales.', 'Quillmar.Sales.Invalid')
      return envelope({ results: (body.sales as Record<string, unknown>[]).map((upload) => offlineUpload(fake, upload)) })
    },
  },
  {
    method: 'GET',
    path: '/sales/receipts',
    handler: (fake, request) => {
      const q = (request.query.get('q') ?? '').toLowerCase()
      const found = fake.book.sales.filter(
        (sale) => (q === '' || sale.receiptNo.toLowerCase().includes(q) || (sale.offlineReceiptNo ?? '').toLowerCase().includes(q)) && withinDates(sale, request.query),
      )
      return envelope(found.map(receiptSummary))
    },
  },
  {
    method: 'GET',
    path: '/sales/receipts/:receiptNo/print-data',
    handler: (fake, _request, params) => {
      const sale = fake.book.find(params.receiptNo)
      return sale ? envelope(printData(sale)) : notFound('Receipt not found.')
    },
  },
  {
    method: 'GET',
    path: '/sales/waybill/:receiptNo',
    handler: (fake, _request, params) => {
      const sale = fake.book.find(params.receiptNo)
      if (!sale?.request.deliveryInfo) return notFound('Waybill not found.')
      return envelope({ ...printData(sale), deliveryInfo: sale.request.deliveryInfo })
    },
  },
  { method: 'POST', path: '/sales/pre-sales', handler: (fake, _request, _params, body) => envelope(pick(fake.documents.addInvoice(body, 1))) },
  { method: 'POST', path: '/sales/proforma', handler: (fake, _request, _params, body) => envelope(pick(fake.documents.addInvoice(body, 0))) },
  {
    method: 'GET',
    path: '/sales/invoices',
    handler: (fake, request) => {
      const typeId = request.query.get('typeId')
      const search = (request.query.get('search') ?? '').toLowerCase()
      const found = fake.documents.invoices.filter(
        (invoice) => !invoice.completed && (typeId === null || String(invoice.typeId) === typeId) && invoice.code.toLowerCase().includes(search),
      )
      return envelope(found.map(invoiceRecord))
    },
  },
  {
    method: 'GET',
    path: '/sales/invoices/:code',
    handler: (fake, _request, params) => {
      const invoice = fake.documents.invoices.find((candidate) => candidate.code === params.code && !candidate.completed)
      return invoice ? envelope(invoiceRecord(invoice)) : notFound('Invoice not found.')
    },
  },
  {
    method: 'DELETE',
    path: '/sales/invoices/:id',
    handler: (fake, _request, params) => removed(fake.documents.invoices, params.id, 'Invoice not found.'),
  },
  {
    method: 'POST',
    path: '/layaways',
    handler: (fake, request, _params, body) => {
      const layaway = fake.documents.saveLayaway(body, numberParam(request.query.get('source'), 0), null)
      return layaway ? envelope({ code: layaway.code, id: layaway.id }) : notFound('Layaway not found.')
    },
  },
  {
    method: 'PUT',
    path: '/layaways/:id',
    handler: (fake, request, params, body) => {
      const layaway = fake.documents.saveLayaway(body, numberParam(request.query.get('source'), 0), Number(params.id))
      return layaway ? envelope({ code: layaway.code, id: layaway.id }) : notFound('Layaway not found.')
    },
  },
  {
    method: 'GET',
    path: '/layaways',
    handler: (fake, request) => {
      const source = numberParam(request.query.get('source'), 0)
      const search = (request.query.get('search') ?? '').toLowerCase()
      const found = fake.documents.layaways.filter((layaway) => layaway.source === source && layaway.code.toLowerCase().includes(search))
      return envelope(found.map((layaway) => ({ id: layaway.id, code: layaway.code, ...layaway.request })))
    },
  },
  {
    method: 'GET',
    path: '/layaways/:id',
    handler: (fake, _request, params) => {
      const layaway = fake.documents.layaways.find((candidate) => String(candidate.id) === params.id)
      return layaway ? envelope({ id: layaway.id, code: layaway.code, ...layaway.request }) : notFound('Layaway not found.')
    },
  },
  {
    method: 'DELETE',
    path: '/layaways/:id',
    handler: (fake, _request, params) => removed(fake.documents.layaways, params.id, 'Layaway not found.'),
  },
]

function pick(invoice: { id: number; code: string }): Record<string, unknown> {
  return { id: invoice.id, code: invoice.code }
}

function invoiceRecord(invoice: Documents['invoices'][number]): Record<string, unknown> {
  return { ...invoice.request, id: invoice.id, invoiceNo: invoice.code, code: invoice.code, typeId: invoice.typeId }
}

function matcherOf(path: string): RegExp {
  const pattern = path
    .split('/')
    .map((part) => (part.startsWith(':') ? `(?<${part.slice(1)}>[^/]+)` : part.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')))
    .join('/')
  return new RegExp(`^${pattern}$`)
}

const Matchers = Routes.map((route) => ({ route, matcher: matcherOf(route.path) }))

function routeOf(method: string, path: string): { route: Route; params: Record<string, string> } | null {
  for (const { route, matcher } of Matchers) {
    if (route.method !== method) continue
    const found = matcher.exec(path)
    if (found) return { route, params: Object.fromEntries(Object.entries(found.groups ?? {}).map(([name, value]) => [name, decodeURIComponent(value)])) }
  }
  return null
}

function parsedBody(text: string): Record<string, unknown> | null {
  if (text === '') return {}
  try {
    const value = JSON.parse(text) as unknown
    return typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : null
  } catch {
    return null
  }
}

export interface SalesFakeOptions {
  productCount?: number
  now?: () => number
}

export function createSalesFake(options: SalesFakeOptions = {}): SalesFake {
  const faults = new Map<string, SalesFault>()
  const now = options.now ?? (() => Date.now())
  const fake: SalesFake = {
    products: seedProducts(options.productCount ?? 40, now()),
    book: createSalesBook((sale) => {
      for (const item of (sale.request.items ?? []) as { itemId?: unknown; type?: unknown; quantity?: unknown }[]) {
        const product = fake.products.find((candidate) => candidate.type === 0 && candidate.itemId === Number(item.itemId))
        if (product && item.type !== 3) {
          product.quantity -= Number(item.quantity) || 0
          product.changedAt = fake.now()
        }
      }
    }),
    documents: createDocuments(),
    stores: [
      { id: 1, description: 'Main Store', isShop: true },
      { id: 2, description: 'Front Shop', isShop: true },
      { id: 3, description: 'Warehouse', isShop: false },
    ],
    priceProfiles: [
      { id: 1, description: 'Wholesale' },
      { id: 2, description: 'Staff' },
    ],
    agents: [
      { id: 7, name: 'Tolu Adeyemi' },
      { id: 8, name: 'Emeka Obi' },
    ],
    priceLevels: [
      { id: 1, itemId: 1, description: 'Carton', quantity: 10, price: 90 },
      { id: 2, itemId: 1, description: '', quantity: 5, price: 95 },
    ],
    requests: [],
    now: () => now(),
    seed(count) {
      fake.products = seedProducts(count, fake.now())
    },
    changeProduct(id, change) {
      const product = fake.products.find((candidate) => candidate.id === id)
      if (product) Object.assign(product, change, { changedAt: fake.now() })
    },
    setFault(route, fault) {
      if (fault) faults.set(route, fault)
      else faults.delete(route)
    },
    answer(request) {
      const found = routeOf(request.method, request.path)
      if (!found) return undefined
      const body = parsedBody(request.body)
      const name = `${request.method} ${found.route.path}`
      fake.requests.push({ method: request.method, path: request.path, route: name, query: Object.fromEntries(request.query), headers: request.headers ?? {}, body })
      const faultKey = [`${request.method} ${request.path}`, name].find((key) => faults.has(key))
      const fault = faultKey === undefined ? undefined : faults.get(faultKey)
      if (faultKey !== undefined && fault?.times !== 'always') faults.delete(faultKey)
      const delayMs = fault?.delayMs ?? 0
      if (fault?.drop) return { kind: 'drop', delayMs }
      if (fault?.status !== undefined) {
        return { kind: 'answer', status: fault.status, body: fault.body ?? problem(fault.status, 'The service failed.').body, problem: true, delayMs }
      }
      const reply = body === null ? problem(400, 'The request body is not valid JSON.') : found.route.handler(fake, request, found.params, body)
      if (fault?.applyThenDrop) return { kind: 'drop', delayMs }
      return { kind: 'answer', status: reply.status, body: reply.body, problem: reply.problem === true, delayMs }
    },
  }
  return fake
}
