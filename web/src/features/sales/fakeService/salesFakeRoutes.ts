import { catalogueQuery, catalogueTable, type FakeProduct } from './fakeCatalogue.ts'
import type { Documents } from './fakeDocuments.ts'
import { offlineResult, onlineResult, type FakeSale, type SaleOrigin } from './fakeSalesBook.ts'
import type { SalesFake, SalesFakeRequest } from './salesFakeTypes.ts'
import { matchRoute, type FakeRoute } from '../../../test/fakeRoute.ts'
import { stockAt, totalStock } from '../../../test/business/stockBook.ts'
import { signedInUser } from '../../../test/signedInUser.ts'

// The selling routes of the fake service: what each answers from the fake's state.

export interface Reply {
  status: number
  body: unknown
  problem?: boolean
}

const envelope = (data: unknown, extra: Record<string, unknown> = {}): Reply => ({
  status: 200,
  body: { success: true, data, message: 'OK', errors: null, ...extra },
})
export const problem = (status: number, title: string, errorCode?: string): Reply => ({
  status,
  body: { status, title, ...(errorCode ? { errorCode } : {}), errors: [{ message: title }] },
  problem: true,
})
const notFound = (title: string): Reply => problem(404, title, 'Quillmar.Sales.NotFound')

type Handler = (fake: SalesFake, request: SalesFakeRequest, params: Record<string, string>, body: Record<string, unknown>) => Reply

interface Route {
  method: FakeRoute<SalesCall>['method']
  path: string
  handler: Handler
}

// A call of a selling route: the fake it answers from and the request with its query.
export interface SalesCall {
  fake: SalesFake
  request: SalesFakeRequest
}

// The signed-in user's name, from the subject of the call's bearer token.
function cashierOf(fake: SalesFake, request: SalesFakeRequest): string | null {
  const subject = signedInUser(request.headers?.authorization ?? '')
  return subject === null ? null : (fake.staffName(subject) ?? subject)
}

// The cashier signed in, the sale's store and the outlet the call came from.
function originOf(fake: SalesFake, request: SalesFakeRequest, sale: Record<string, unknown>): SaleOrigin {
  const store = fake.stores.find((candidate) => candidate.id === Number(sale.storeId))
  const header = (name: string) => request.headers?.[name] ?? ''
  return {
    cashierName: cashierOf(fake, request),
    storeName: typeof store?.description === 'string' ? store.description : null,
    outletName: fake.outletName(header('businessid'), header('outletid')),
  }
}

function saleReply(fake: SalesFake, request: SalesFakeRequest, body: Record<string, unknown>): Reply {
  const recorded = fake.book.record(body, 'online', fake.now(), originOf(fake, request, body))
  if ('refused' in recorded) return problem(400, recorded.refused, 'Quillmar.Sales.Invalid')
  return envelope(onlineResult(recorded.sale))
}

function offlineUpload(fake: SalesFake, request: SalesFakeRequest, upload: Record<string, unknown>): Record<string, unknown> {
  if (typeof upload.offlineReceiptNo !== 'string' || upload.offlineReceiptNo === '') {
    return { status: 'failed', offlineReceiptNo: null, error: 'An offline sale needs its offline receipt number.' }
  }
  return offlineResult(fake.book.record(upload, 'offline', fake.now(), originOf(fake, request, upload)), upload)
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

const PaymentFields: Readonly<Record<number, string>> = { 0: 'cashPayment', 2: 'cardPayment', 3: 'creditPayment', 4: 'bankPayment' }

// The receipt of a stored sale as the service prints it.
function printData(sale: FakeSale): Record<string, unknown> {
  const items = ((sale.request.items ?? []) as { description?: string; quantity?: number; price?: number; percentDiscount?: number; tax?: number }[]).map((item) => {
    const gross = (item.quantity ?? 0) * (item.price ?? 0)
    return { description: item.description ?? '', quantity: item.quantity ?? 0, price: item.price ?? 0, discount: (gross * (item.percentDiscount ?? 0)) / 100, tax: item.tax ?? 0 }
  })
  const subtotal = items.reduce((sum, item) => sum + item.quantity * item.price, 0)
  const discount = items.reduce((sum, item) => sum + item.discount, 0)
  const tax = items.reduce((sum, item) => sum + item.tax, 0)
  const payments: Record<string, number> = {}
  let tendered = 0
  for (const payment of (sale.request.payments ?? []) as { type?: number; amount?: number; cash?: number }[]) {
    const field = PaymentFields[payment.type ?? 0] ?? 'cashPayment'
    payments[field] = (payments[field] ?? 0) + (payment.amount ?? 0)
    if (field === 'cashPayment') tendered += payment.cash ?? 0
  }
  if (tendered > 0) payments.cashTendered = tendered
  const customer = (sale.request.customer ?? {}) as { id?: unknown; name?: unknown }
  return {
    ...receiptSummary(sale),
    ...payments,
    uniqueReference: sale.uniqueReference,
    verificationReference: sale.uniqueReference,
    journalId: sale.journalId,
    customerId: customer.id ?? 0,
    customerName: customer.name ?? 'CASH CUSTOMER',
    cashierName: sale.cashierName,
    items,
    subtotal,
    discount,
    tax,
    grandTotal: subtotal - discount + tax,
    generatedFromSavedTransaction: true,
    documentVersion: 1,
  }
}

const textOf = (value: unknown): string => (typeof value === 'string' || typeof value === 'number' ? String(value) : '')
const receiptNoOf = (receipt: Record<string, unknown>): string => textOf(receipt.receiptNo)

function withinDates(sale: FakeSale, query: URLSearchParams): boolean {
  const from = query.get('dateFrom')
  const to = query.get('dateTo')
  const day = new Date(sale.createdAt).toISOString().slice(0, 10)
  return (!from || day >= from.slice(0, 10)) && (!to || day <= to.slice(0, 10))
}

// The catalogue as a till in `storeId` sees it: each product's stock there and in all.
function stockedIn(fake: SalesFake, storeId: number): FakeProduct[] {
  const book = fake.stock
  if (book === null) return fake.products
  return fake.products.map((product) => (product.type === 0 ? { ...product, quantity: stockAt(book, product.itemId, storeId), totalQuantity: totalStock(book, product.itemId) } : product))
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
  { method: 'GET', path: '/sales/bank-accounts', handler: (fake) => envelope(fake.bankAccounts) },
  { method: 'GET', path: '/sales/bank-deposits', handler: (fake) => envelope(fake.bankDeposits) },
  {
    method: 'POST',
    path: '/authorize',
    handler: (fake, _request, _params, body) =>
      envelope(fake.supervisors.some((supervisor) => supervisor.username === body.username && supervisor.password === body.password)),
  },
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
      return envelope(catalogueTable(stockedIn(fake, Number(request.query.get('storeID'))), catalogueQuery(request.query)), { timestamp: new Date(fake.now()).toISOString() })
    },
  },
  { method: 'POST', path: '/sales', handler: (fake, request, _params, body) => saleReply(fake, request, body) },
  { method: 'POST', path: '/sales/submit-offline', handler: (fake, request, _params, body) => envelope(offlineUpload(fake, request, body)) },
  {
    method: 'POST',
    path: '/sales/submit-offline/batch',
    handler: (fake, request, _params, body) => {
      if (!Array.isArray(body.sales)) return problem(400, 'The batch needs its sales.', 'Quillmar.Sales.Invalid')
      return envelope({ results: (body.sales as Record<string, unknown>[]).map((upload) => offlineUpload(fake, request, upload)) })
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
      const printed = fake.printedReceipts
        .filter((receipt) => `${receiptNoOf(receipt)} ${textOf(receipt.customerName)}`.toLowerCase().includes(q))
        .map((receipt) => ({ receiptNo: receipt.receiptNo, customerName: receipt.customerName ?? null, date: receipt.date ?? null }))
      return envelope([...printed, ...found.map(receiptSummary)])
    },
  },
  {
    method: 'GET',
    path: '/sales/receipts/:receiptNo/print-data',
    handler: (fake, _request, params) => {
      const sale = fake.book.find(params.receiptNo)
      const printed = fake.printedReceipts.find((receipt) => receiptNoOf(receipt) === params.receiptNo)
      if (sale) return envelope(printData(sale))
      return printed ? envelope(printed) : notFound('Receipt not found.')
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
      return envelope(found.map((invoice) => invoiceRecord(fake, invoice)))
    },
  },
  {
    method: 'GET',
    path: '/sales/invoices/:code',
    handler: (fake, _request, params) => {
      const invoice = fake.documents.invoices.find((candidate) => candidate.code === params.code && !candidate.completed)
      return invoice ? envelope(invoiceRecord(fake, invoice)) : notFound('Invoice not found.')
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

// The stored request, each line completed from its product, as the service reads an invoice back.
function invoiceRecord(fake: SalesFake, invoice: Documents['invoices'][number]): Record<string, unknown> {
  const items = Array.isArray(invoice.request.items) ? (invoice.request.items as Record<string, unknown>[]) : []
  return {
    ...invoice.request,
    id: invoice.id,
    invoiceNo: invoice.code,
    code: invoice.code,
    typeId: invoice.typeId,
    // A document of wholesale units is a wholesale one.
    isWholesale: items.some((item) => Number(item.wholeSaleId) > 0),
    items: items.map((item, index) => {
      const product = stockedIn(fake, Number(invoice.storeId)).find((candidate) => candidate.itemId === Number(item.itemId) && candidate.type === Number(item.type))
      return product
        ? { id: index + 1, productKey: product.id, description: product.description, code: product.code, unit: product.unit, currentStock: product.quantity, totalStock: product.totalQuantity, ...item }
        : { id: index + 1, ...item }
    }),
  }
}

export const SalesRoutes: readonly FakeRoute<SalesCall>[] = Routes.map(({ method, path, handler }) => ({
  method,
  path,
  answer: (call, asked) => handler(call.fake, call.request, asked.params, asked.body),
}))

export const routeOf = (method: string, path: string) => matchRoute(SalesRoutes, method, path)
