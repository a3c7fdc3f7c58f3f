import { setStock, stockBook, type StockBook } from '../../src/test/business/stockBook.ts'
import type { FakeProduct } from '../../src/features/sales/fakeService/fakeCatalogue.ts'
import type { SalesFake } from '../../src/features/sales/fakeService/salesFake.ts'
import type { ScreenData } from './screenData.ts'

// The demonstration business's stock: one book of quantities per product and
// store that the till sells from, Store Stocks lists, a purchase is received
// into, a count sets, a transfer moves, a supplier return and a consumable use
// take from and an authorised refund gives back to. Its products are the till's
// goods, its stores the till's stores. A production issues its materials from
// the book and puts what it made into it.

export interface DemoStore {
  id: number
  name: string
  outletId: number
  outletName: string
}

// The store the till's seeded stock stands in; the rest of each product's
// seeded total stands in the second shop, so either shop has stock to sell.
export const ShopStoreId = 1
const SecondShopId = 2

// The level at or below which an outlet's stock of a product is low (its goods carry no level of their own).
export const DemoReorderLevel = 5

// The bakery's formula: the till's bread (product 5) baked from its flour (13) and sugar (3).
const BakedFrom = [5, 13, 3]

const hundredths = (value: number): number => Math.round(value * 100) / 100

// A second outlet of the business, with a shop of its own that a transfer can be sent to and received at.
export const SecondOutlet = { id: 2, name: 'Harbour Road', storeId: 4, storeName: 'Harbour Road Shop' }

// The till's stores are the demo outlet's; the second outlet has its own shop.
export function placeStores(sales: SalesFake): void {
  sales.stores = [
    ...sales.stores.map((store) => ({ ...store, outletId: 1 })),
    { id: SecondOutlet.storeId, description: SecondOutlet.storeName, isShop: true, outletId: SecondOutlet.id },
  ]
}

export function demoStores(sales: SalesFake, outletName: (outletId: number) => string): DemoStore[] {
  return sales.stores.map((store) => {
    const outletId = Number(store.outletId ?? 1)
    return { id: Number(store.id), name: String(store.description), outletId, outletName: outletName(outletId) }
  })
}

function stockDetail(item: FakeProduct): Record<string, unknown> {
  const profit = item.sellingPrice - item.costPrice
  return {
    code: item.code,
    description: item.description,
    genericName: item.genericName,
    category: item.category,
    department: item.department,
    manufacturer: item.manufacturer,
    unit: item.unit,
    cost: item.costPrice,
    price: item.sellingPrice,
    markup: item.costPrice > 0 ? hundredths((profit / item.costPrice) * 100) : 0,
    margin: item.sellingPrice > 0 ? hundredths((profit / item.sellingPrice) * 100) : 0,
    taxable: item.taxable,
    allowFractions: item.allowFractions,
  }
}

export function shareDemoStock(screens: ScreenData, sales: SalesFake, stores: readonly DemoStore[]): StockBook {
  const goods = sales.products.filter((item) => item.type === 0 && !item.removed)
  const book = stockBook()
  for (const item of goods) {
    setStock(book, item.itemId, ShopStoreId, item.quantity)
    setStock(book, item.itemId, SecondShopId, Math.max(item.totalQuantity - item.quantity, 0))
  }
  // Its movements are dated by the till's clock.
  book.now = () => sales.now()
  sales.sellFrom(book)

  const { stock } = screens.catalogue
  stock.book = book
  stock.stores = stores.map((store) => ({ storeId: store.id, name: store.name, outletId: store.outletId }))
  stock.details = Object.fromEntries(goods.map((item) => [item.itemId, stockDetail(item)]))

  const products = goods.map((item) => ({ id: item.itemId, code: item.code, description: item.description, unit: item.unit, allowFractions: item.allowFractions, cost: item.costPrice, price: item.sellingPrice }))
  Object.assign(screens.transfers, { stock: book, products, stores: [...stores], movements: [], requisitions: [] })

  screens.stock = book
  // Any of its goods may be used up in the business, from any store.
  Object.assign(screens.expenses, {
    stock: book,
    consumables: stores.flatMap((store) => goods.map((item) => ({ stockId: item.itemId * 100 + store.id, productId: item.itemId, productName: item.description, storeId: store.id, cost: item.costPrice, expenseCategoryId: null }))),
  })

  const { purchasing } = screens
  purchasing.stock = book
  purchasing.storeNames = Object.fromEntries(stores.map((store) => [store.id, store.name]))
  // Only what its own purchases brought in can go back to a supplier.
  purchasing.returnStock = []
  purchasing.returns = []
  purchasing.wizard.storeIds = stores.map((store) => store.id)
  purchasing.wizard.products = goods.map((item) => ({
    ProductId: item.itemId,
    Code: item.code,
    Description: item.description,
    Unit: item.unit,
    AllowFractions: item.allowFractions,
    Cost: item.costPrice,
    Markup: stockDetail(item).markup,
    Price: item.sellingPrice,
    ReorderLevel: DemoReorderLevel,
  }))

  const product = (item: FakeProduct) => ({ productId: item.itemId, code: item.code, description: item.description, unit: item.unit })
  const [bread, flour, sugar] = BakedFrom.map((id) => goods.find((item) => item.itemId === id))
  Object.assign(screens.production, {
    stock: book,
    producible: goods.map(product),
    materials: goods.map(product),
    formulas: bread && flour && sugar ? [{ ...product(bread), outputQuantity: 4, materials: [{ ...product(flour), quantity: 2 }, { ...product(sugar), quantity: 1 }] }] : [],
    batches: [],
  })

  Object.assign(screens.count, {
    stock: book,
    products: goods.map((item) => ({ productId: item.itemId, code: item.code, description: item.description, unit: item.unit, category: item.category, cost: item.costPrice, price: item.sellingPrice })),
    sessions: [],
    entries: [],
  })
  return book
}
