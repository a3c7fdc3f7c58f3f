import { compressedRows, envelope, problem, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'
import { moveStock, stockAt, stockBook } from '../../test/business/stockBook.ts'
import { madeBy } from '../../test/signedInUser.ts'
import type { PurchasingData, SupplierReturnStock } from './fakePurchasingData.ts'
import { supplyCorrectionRoutes } from './fakeSupplyCorrectionRoutes.ts'
import { supplyPaymentRoutes } from './fakeSupplyPaymentRoutes.ts'
import { generationRoutes, suggestionFakeData } from './orders/fakeGenerationRoutes.ts'
import { fakeOrders, orderRoutes } from './orders/fakeOrderRoutes.ts'
import { wizardFakeData, wizardRoutes } from './wizard/fakeWizardRoutes.ts'

export type { PurchasingData } from './fakePurchasingData.ts'

const stock = (supplierId: number, productId: number, code: string, description: string, storeId: number, store: string, availableQuantity: number, unitCost: number, allowFractions = true): SupplierReturnStock => ({
  supplierId,
  productId,
  code,
  description,
  storeId,
  store,
  stockId: productId * 100 + storeId,
  unitCost,
  availableQuantity,
  allowFractions,
})

export const purchasingData = (): PurchasingData => ({
  suppliers: () => [
    { SupplierId: 1, UniversalId: null, Name: 'Acme Ltd', Address: '4 Wharf Road', MobileNo: '08030000001', EmailAddress: 'sales@acme.test', Rep: 'Tunde Bello' },
    { SupplierId: 2, UniversalId: 'U-2044', Name: 'Bisi Foods', Address: '', MobileNo: '08030000002', EmailAddress: '', Rep: '' },
  ],
  // The stock the returnable rows stand in, and more of milk in the second shop.
  userNames: () => null,
  stock: stockBook({ 101: { 1: 10, 2: 7 }, 102: { 1: 2, 2: 7.5 }, 103: { 1: 4 }, 104: { 1: 3.5 } }),
  storeNames: { 1: 'Main Store', 2: 'Front Shop', 3: 'Warehouse' },
  supplies: [
    { JournalId: 71, ReceiptNo: 'PU-0071', TransactorId: 1, Transactor: 'Acme Ltd', Date: '2026-12-10T09:00:00', Amount: 6200, Cash: 0, PaymentStatus: 4, DueDate: '2027-01-09T00:00:00', Staff: 'Ada Obi', Store: 'Main Store', PointOfSale: 'Till 1' },
    { JournalId: 70, ReceiptNo: 'PU-0070', TransactorId: 2, Transactor: 'Bisi Foods', Date: '2026-12-02T11:30:00', Amount: 25000, Cash: 25000, PaymentStatus: 1, DueDate: null, Staff: 'Ada Obi', Store: 'Main Store', PointOfSale: 'Till 1' },
  ],
  supplyItems: {
    71: [
      { stockId: 7101, productId: 101, storeId: 1, quantity: 6, code: '00123', description: 'Milk 1L', lastCostPrice: 850, costPrice: 900, sellingPrice: 1200, gross: 5400, net: 5400, expiryDate: '2027-03-05T00:00:00' },
      { stockId: 7102, productId: 102, storeId: 2, quantity: 2, code: 'BRD', description: 'Bread loaf', lastCostPrice: 450, costPrice: 400, sellingPrice: 600, gross: 800, net: 800 },
    ],
    70: [{ productId: 103, storeId: 1, quantity: 10, code: 'EGG', description: 'Eggs (crate)', costPrice: 2500, sellingPrice: 3200, gross: 25000, net: 25000 }],
  },
  supplyTransfers: {
    71: [
      {
        moveId: 5,
        movementNo: 'TR-0042',
        fromStore: 'Main Store',
        toStore: 'Front Shop',
        enteredOn: '2026-12-10T09:05:00',
        statusId: 0,
        totalQuantity: 2,
        totalValue: 1800,
        items: [{ stockId: 7201, productId: 101, code: '00123', description: 'Milk 1L', unit: 'pc', stockOut: 2, costPrice: 900, net: 1800 }],
      },
    ],
  },
  payments: [],
  returnStock: [
    stock(1, 101, 'MLK1', 'Milk 1L', 1, 'Main Store', 10, 900),
    stock(1, 102, 'BRD', 'Bread loaf', 2, 'Front Shop', 7.5, 400, false),
    stock(2, 103, 'EGG', 'Eggs (crate)', 1, 'Main Store', 4, 2500, false),
  ],
  returns: [],
  refuseStores: [],
  dropReplies: [],
  corrections: [],
  termsRequired: [],
  wizard: wizardFakeData(),
  orders: fakeOrders(),
  suggestions: suggestionFakeData(),
})

const Create = 'POST /inventory-operations/supplier-returns'
const items = (value: unknown): Record<string, unknown>[] => (Array.isArray(value) ? value.filter((item): item is Record<string, unknown> => typeof item === 'object' && item !== null) : [])

// What a purchase left in a store can go back to its supplier, no more than the store still holds of it.
const returnable = (data: PurchasingData, row: SupplierReturnStock): number => Math.max(0, Math.min(row.availableQuantity, stockAt(data.stock, row.productId, row.storeId)))

// A return takes its stock out of the store it names, under who made it.
function recordReturn(data: PurchasingData, body: Record<string, unknown>, staff: string) {
  const storeId = Number(body.storeId)
  const supplierId = Number(body.supplierId)
  const refundNo = `SR-${String(data.returns.length + 1).padStart(4, '0')}`
  const heldOf = (item: Record<string, unknown>) => data.returnStock.find((row) => row.productId === Number(item.productId) && row.storeId === storeId)
  for (const item of items(body.items)) {
    const held = heldOf(item)
    const quantity = Number(item.quantity)
    if (!held || !(quantity > 0) || quantity > returnable(data, held)) return problem(400, 'A return quantity is more than the stock available.')
  }
  for (const item of items(body.items)) {
    const held = heldOf(item)
    if (!held) continue
    const quantity = Number(item.quantity)
    held.availableQuantity -= quantity
    moveStock(data.stock, held.productId, storeId, -quantity, 'supply', staff)
    data.returns.push({
      stockId: 9000 + data.returns.length + 1,
      refundNo,
      supplierId,
      supplier: String(body.supplierName),
      storeId,
      store: held.store,
      productId: held.productId,
      description: held.description,
      quantity,
      unitCost: Number(item.unitCost),
      remarks: String(item.remarks),
      date: String(body.date),
      uniqueReference: body.uniqueReference,
      pending: true,
    })
  }
  return unlessDropped(data.dropReplies, Create, envelope({ refundNo }))
}

export const purchasingRoutes: FakeRoute<PurchasingData>[] = [
  ...wizardRoutes,
  ...orderRoutes,
  ...generationRoutes,
  { method: 'GET', path: '/supplies/suppliers', answer: (data) => compressedRows(data.suppliers()) },
  { method: 'GET', path: '/supplies', answer: (data) => envelope(data.supplies) },
  // Before the purchase by id, which would take "products" for an id.
  ...supplyCorrectionRoutes,
  {
    method: 'GET',
    path: '/supplies/:id',
    answer: (data, { params }) => {
      const supply = data.supplies.find((entry) => String(entry.JournalId) === params.id)
      return supply ? envelope({ supply, items: data.supplyItems[supply.JournalId] ?? [], transfers: data.supplyTransfers[supply.JournalId] ?? [] }) : problem(404, 'This purchase no longer exists.')
    },
  },
  ...supplyPaymentRoutes,
  {
    method: 'GET',
    path: '/inventory-operations/supplier-returns/products',
    answer: (data, { query }) => {
      const supplierId = Number(query.get('supplierId') ?? 0)
      const storeId = Number(query.get('storeId') ?? 0)
      const rows = data.returnStock.filter((row) => (supplierId === 0 || row.supplierId === supplierId) && (storeId === 0 || row.storeId === storeId))
      return envelope(rows.map((row) => ({ ...row, availableQuantity: returnable(data, row) })).filter((row) => row.availableQuantity > 0))
    },
  },
  {
    method: 'GET',
    path: '/inventory-operations/supplier-returns',
    answer: (data, { query }) => envelope(query.get('pendingOnly') === 'true' ? data.returns.filter((entry) => entry.pending) : data.returns),
  },
  {
    method: 'POST',
    path: '/inventory-operations/supplier-returns',
    answer: (data, { body, header }) => {
      const refused = data.refuseStores.indexOf(Number(body.storeId))
      if (refused >= 0) {
        data.refuseStores.splice(refused, 1)
        return problem(409, 'The supplier return for this store could not be recorded.')
      }
      return recordReturn(data, body, madeBy(header('authorization'), data.userNames, ''))
    },
  },
  {
    method: 'POST',
    path: '/inventory-operations/supplier-returns/complete',
    answer: (data, { body }) => {
      const stockIds = Array.isArray(body.stockIds) ? body.stockIds.map(Number) : []
      for (const entry of data.returns) if (stockIds.includes(entry.stockId)) entry.pending = false
      return envelope(null)
    },
  },
]
