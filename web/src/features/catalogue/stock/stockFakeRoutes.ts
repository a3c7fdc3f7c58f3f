import { envelope, problem, unlessDropped, type FakeRoute } from '../../../test/fakeRoute.ts'
import { moveStock, stockBook, totalStock, type StockBook } from '../../../test/business/stockBook.ts'
import { madeBy, type UserNames } from '../../../test/signedInUser.ts'

// The stock list of the fake business service: the business's stock book
// (quantities per product and store) with what the list tells of each
// product, and every adjustment it recorded. An adjustment carries no key the
// service knows it by: each one that comes is recorded, a repeat again.
// `dropReplies` names routes ("POST /stocks/adjustments") whose next answer is
// lost after the change is made.
export interface StockData {
  stores: { storeId: number; name: string; outletId: number }[]
  book: StockBook
  // The products the list shows and what it tells of each besides its quantities.
  details: Record<number, Record<string, unknown>>
  adjustmentTypes: { typeId: number; description: string }[]
  adjustments: { productId: number; storeId: number; adjustBy: number; adjustmentTypeId: number; cost: number; remarks: unknown }[]
  dropReplies: string[]
  // Answers every stock list with this failure when set.
  stocksFailure: number | null
  // The business's names for its users: an adjustment names who made it.
  userNames: UserNames
}

export const stockData = (): StockData => ({
  stores: [
    { storeId: 2, name: 'Shop Floor', outletId: 1 },
    { storeId: 1, name: 'Back Store', outletId: 1 },
    { storeId: 3, name: 'Airport Kiosk', outletId: 4 },
  ],
  book: stockBook({ 101: { 1: 10, 2: 4.5 }, 102: { 2: 12 }, 104: { 2: 3, 3: 20 } }),
  details: {
    101: { code: 'MLK1', description: 'Milk 1L', category: 'Dairy', department: 'Grocery', cost: 900, price: 1200, markup: 33.33, margin: 25, totalReorderQty: 5, validity: 20, unit: 'Pcs', tagItemIds: '13' },
    102: { code: 'BRD', description: 'Bread loaf', category: 'Bakery', department: 'Grocery', cost: 600, price: 800, markup: 33.33, margin: 25, totalReorderQty: 0, validity: 3, unit: 'Pcs' },
    104: { code: 'SGR1', description: 'Sugar, brown 1kg', category: 'Dry goods', department: 'Grocery', cost: 1500, price: 1400, markup: -6.67, margin: -7.14, totalReorderQty: 3, validity: 200, unit: 'Bag', tagItemIds: '22,' },
  },
  adjustmentTypes: [
    { typeId: 1, description: 'Damaged' },
    { typeId: 2, description: 'Count correction' },
  ],
  adjustments: [],
  dropReplies: [],
  stocksFailure: null,
  userNames: () => null,
})

export const stockRoutes: FakeRoute<StockData>[] = [
  {
    method: 'GET',
    path: '/stocks',
    answer: (data) => {
      if (data.stocksFailure !== null) return problem(data.stocksFailure, 'The stock list is unavailable.')
      const items = Object.entries(data.details).map(([id, detail]) => {
        const productId = Number(id)
        return { ...detail, productId, total: totalStock(data.book, productId), storeQuantities: { ...data.book.quantities[productId] } }
      })
      return envelope({ items, stores: data.stores })
    },
  },
  // PascalCase ids, as older services send them.
  { method: 'GET', path: '/stocks/adjustment-types', answer: (data) => envelope(data.adjustmentTypes.map((type) => ({ TypeId: type.typeId, Description: type.description }))) },
  {
    method: 'POST',
    path: '/stocks/adjustments',
    answer: (data, { body, header }) => {
      const productId = Number(body.productId)
      const storeId = Number(body.storeId)
      const adjustBy = Number(body.adjustBy)
      data.adjustments.push({ productId, storeId, adjustBy, adjustmentTypeId: Number(body.adjustmentTypeId), cost: Number(body.cost), remarks: body.remarks })
      moveStock(data.book, productId, storeId, adjustBy, 'adjustment', madeBy(header('authorization'), data.userNames, ''))
      return unlessDropped(data.dropReplies, 'POST /stocks/adjustments', envelope(null))
    },
  },
]
