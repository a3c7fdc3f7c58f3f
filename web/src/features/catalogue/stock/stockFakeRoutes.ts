import { envelope, problem, unlessDropped, type FakeRoute } from '../../../test/fakeRoute.ts'

// The stock the fake business service keeps: quantities per product and
// store, and every adjustment it recorded. Like the real service it takes an
// adjustment's `uniqueReference` once: a repeat is answered as the first was,
// without a second record. `dropReplies` names routes ("POST /stocks/adjustments")
// whose next answer is lost after the change is made.
export interface StockData {
  stores: { storeId: number; name: string; outletId: number }[]
  quantities: Record<number, Record<number, number>>
  adjustmentTypes: { typeId: number; description: string }[]
  adjustments: { productId: number; storeId: number; adjustBy: number; adjustmentTypeId: number; cost: number; remarks: unknown; uniqueReference: string }[]
  dropReplies: string[]
  // Answers every stock list with this failure when set.
  stocksFailure: number | null
}

export const stockData = (): StockData => ({
  stores: [
    { storeId: 2, name: 'Shop Floor', outletId: 1 },
    { storeId: 1, name: 'Back Store', outletId: 1 },
    { storeId: 3, name: 'Airport Kiosk', outletId: 4 },
  ],
  quantities: { 101: { 1: 10, 2: 4.5 }, 102: { 2: 12 } },
  adjustmentTypes: [
    { typeId: 1, description: 'Damaged' },
    { typeId: 2, description: 'Count correction' },
  ],
  adjustments: [],
  dropReplies: [],
  stocksFailure: null,
})

export const stockRoutes: FakeRoute<StockData>[] = [
  {
    method: 'GET',
    path: '/stocks',
    answer: (data) => {
      if (data.stocksFailure !== null) return problem(data.stocksFailure, 'The stock list is unavailable.')
      const items = Object.entries(data.quantities).map(([productId, stores]) => ({
        productId: Number(productId),
        total: Object.values(stores).reduce((sum, quantity) => sum + quantity, 0),
        storeQuantities: stores,
      }))
      return envelope({ items, stores: data.stores })
    },
  },
  // PascalCase ids, as older services send them.
  { method: 'GET', path: '/stocks/adjustment-types', answer: (data) => envelope(data.adjustmentTypes.map((type) => ({ TypeId: type.typeId, Description: type.description }))) },
  {
    method: 'POST',
    path: '/stocks/adjustments',
    answer: (data, { body }) => {
      const reference = typeof body.uniqueReference === 'string' ? body.uniqueReference : ''
      const known = reference !== '' && data.adjustments.some((entry) => entry.uniqueReference === reference)
      if (!known) {
        const productId = Number(body.productId)
        const storeId = Number(body.storeId)
        const adjustBy = Number(body.adjustBy)
        data.adjustments.push({ productId, storeId, adjustBy, adjustmentTypeId: Number(body.adjustmentTypeId), cost: Number(body.cost), remarks: body.remarks, uniqueReference: reference })
        const stores = (data.quantities[productId] ??= {})
        stores[storeId] = (stores[storeId] ?? 0) + adjustBy
      }
      return unlessDropped(data.dropReplies, 'POST /stocks/adjustments', envelope(null))
    },
  },
]
