import { seedProducts } from './fakeCatalogue.ts'
import { createDocuments } from './fakeDocuments.ts'
import { createSalesBook } from './fakeSalesBook.ts'
import { problem, routeOf, type Reply } from './salesFakeRoutes.ts'
import { keyedAnswers } from '../../../test/keyedAnswers.ts'
import { moveStock } from '../../../test/business/stockBook.ts'
import { salesBankAccounts } from '../../../test/business/moneyAccounts.ts'
import type { SalesFake, SalesFault } from './salesFakeTypes.ts'

// The selling side of the fake business service: stores, price profiles, the
// catalogue, sales with their idempotency, invoices, receipts, layaways and the
// health check. It answers requests described independently of any server, so
// the journeys' HTTP server and msw in the unit tests serve the same routes.

export type { LoggedSalesRequest, SalesFake, SalesFakeRequest, SalesFault, SalesOutcome } from './salesFakeTypes.ts'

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
  printedReceipts?: Record<string, unknown>[]
  now?: () => number
  // The full name of a signed-in user, for the receipts it prints.
  staffName?: (username: string) => string | null
  // The name of a business's outlet, for the sales made there.
  outletName?: (businessId: string, outletId: string) => string | null
}

export function createSalesFake(options: SalesFakeOptions = {}): SalesFake {
  const faults = new Map<string, SalesFault>()
  const keyed = keyedAnswers()
  const now = options.now ?? (() => Date.now())
  const fake: SalesFake = {
    products: seedProducts(options.productCount ?? 40, now()),
    stock: null,
    book: createSalesBook(
      (sale) => {
        for (const item of (sale.request.items ?? []) as { itemId?: unknown; type?: unknown; quantity?: unknown }[]) {
          const product = fake.products.find((candidate) => candidate.type === 0 && candidate.itemId === Number(item.itemId))
          if (!product || item.type === 3) continue
          const quantity = Number(item.quantity) || 0
          const storeId = Number(sale.request.storeId)
          if (fake.stock !== null) {
            if (storeId > 0) moveStock(fake.stock, product.itemId, storeId, -quantity, 'sale', sale.cashierName ?? '')
          } else {
            product.quantity -= quantity
            product.changedAt = fake.now()
          }
        }
      },
      (item) => {
        const product = fake.products.find((candidate) => candidate.itemId === Number(item.itemId) && candidate.type === (Number(item.type) || 0))
        return product ? { unitCost: product.costPrice, category: product.category, department: product.department, manufacturer: product.manufacturer } : null
      },
    ),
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
    bankAccounts: salesBankAccounts(),
    bankDeposits: [
      { id: 501, amount: 448, reference: 'TRF/2026/0001', paidBy: 'Bola Ade', account: 'Harbour Bank', accountId: 21, date: '2026-05-01T09:30:00' },
      { id: 502, amount: 12000, reference: 'TRF/2026/0002', paidBy: 'Chidi Eze', account: 'Suspense', accountId: 5, date: '2026-05-01T10:05:00' },
    ],
    supervisors: [{ username: 'supervisor', password: 'approve-41' }],
    printedReceipts: options.printedReceipts ?? [],
    requests: [],
    now: () => now(),
    staffName: options.staffName ?? (() => null),
    outletName: options.outletName ?? (() => null),
    seed(count) {
      fake.products = seedProducts(count, fake.now())
    },
    sellFrom(book) {
      fake.stock = book
      // The till fetches what changed since its last fetch: a product whose stock moved has changed.
      book.moved = (productId) => {
        for (const product of fake.products) if (product.type === 0 && product.itemId === productId) product.changedAt = fake.now()
      }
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
      const headers = request.headers ?? {}
      const reply =
        body === null
          ? problem(400, 'The request body is not valid JSON.')
          : (keyed(request.method, request.path, body, () =>
              found.route.answer({ fake, request }, { method: request.method, path: request.path, params: found.params, query: request.query, header: (key) => headers[key.toLowerCase()] ?? '', body }),
            ) as Reply)
      if (fault?.applyThenDrop) return { kind: 'drop', delayMs }
      return { kind: 'answer', status: reply.status, body: reply.body, problem: reply.problem === true, delayMs }
    },
  }
  return fake
}
