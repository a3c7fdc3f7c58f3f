import { envelope, problem, unlessDropped, type FakeRoute } from '../../../test/fakeRoute.ts'
import { moveStock, stockAt, totalStock } from '../../../test/business/stockBook.ts'
import { madeBy } from '../../../test/signedInUser.ts'
import { ProductFields, type FakeSupplyItem, type PurchasingData, type WizardFakeData } from '../fakePurchasingData.ts'

// The fake's side of the purchase wizard: the products with their stock per
// store from the business's stock book (a compressed row set, store ids as
// column names), the posted purchases and the suppliers' terms.

export const PostRoute = 'POST /supplies'

export const wizardFakeData = (): WizardFakeData => ({
  products: [
    { ProductId: 101, Code: 'MLK1', Description: 'Milk 1L', Unit: 'pc', AllowFractions: false, Cost: 900, Markup: 0, Price: 1200, ReorderLevel: 4 },
    { ProductId: 102, Code: 'BRD', Description: 'Bread loaf', Unit: 'pc', AllowFractions: false, Cost: 400, Markup: 25, Price: 600, ReorderLevel: 2 },
    { ProductId: 104, Code: 'SGR', Description: 'Sugar (kg)', Unit: 'kg', AllowFractions: true, Cost: 1250, Markup: 20, Price: 1500, ReorderLevel: 0 },
  ],
  storeIds: [1, 2, 3],
  history: { 101: [{ date: '2026-12-10T09:00:00', receiptNo: 'PU-0071', supplier: 'Acme Ltd', quantity: 6, unitCost: 900 }] },
  posted: [],
  terms: { 1: { isSOR: false, sorThresholdPercent: null, paymentDueDays: 30 } },
  savedTerms: [],
  refuseTerms: [],
})

const figure = (value: unknown): number => (Number.isFinite(Number(value)) ? Number(value) : 0)
const items = (value: unknown): Record<string, unknown>[] => (Array.isArray(value) ? value.filter((item): item is Record<string, unknown> => typeof item === 'object' && item !== null) : [])

function productList(data: PurchasingData) {
  const { products, storeIds } = data.wizard
  const rows = products.map((product) => {
    const id = Number(product.ProductId)
    return [...ProductFields.map((field) => product[field]), totalStock(data.stock, id), ...storeIds.map((storeId) => stockAt(data.stock, id, storeId))]
  })
  return { success: true, isCompressed: true, fields: [...ProductFields, 'TotalStocks', ...storeIds.map(String)], data: rows }
}

// A purchase is received into its store; a line's transfers then carry part of it on to other stores.
function receiveStock(data: PurchasingData, body: Record<string, unknown>, staff: string): void {
  const storeId = figure(body.storeId)
  for (const item of items(body.items)) {
    const productId = figure(item.productId)
    moveStock(data.stock, productId, storeId, figure(item.quantity), 'supply', staff)
    for (const transfer of items(item.transfers)) {
      moveStock(data.stock, productId, storeId, -figure(transfer.quantity), 'transfer', staff)
      moveStock(data.stock, productId, figure(transfer.targetStoreId), figure(transfer.quantity), 'transfer', staff)
    }
  }
}

// What a purchase left in each store it reached can go back to its supplier at the line's unit cost.
function returnableStock(data: PurchasingData, body: Record<string, unknown>, journalId: number): void {
  const supplierId = figure(body.supplierId)
  items(body.items).forEach((item, index) => {
    const productId = figure(item.productId)
    const product = data.wizard.products.find((entry) => Number(entry.ProductId) === productId)
    const carried = items(item.transfers).map((transfer) => ({ storeId: figure(transfer.targetStoreId), quantity: figure(transfer.quantity) }))
    const kept = figure(item.quantity) - carried.reduce((sum, transfer) => sum + transfer.quantity, 0)
    for (const { storeId, quantity } of [{ storeId: figure(body.storeId), quantity: kept }, ...carried]) {
      if (quantity <= 0) continue
      data.returnStock.push({
        supplierId,
        productId,
        code: typeof product?.Code === 'string' ? product.Code : '',
        description: typeof product?.Description === 'string' ? product.Description : '',
        storeId,
        store: data.storeNames[storeId] ?? '',
        stockId: journalId * 100 + index,
        unitCost: figure(item.unitCost),
        availableQuantity: quantity,
        allowFractions: product?.AllowFractions === true,
      })
    }
  })
}

// A posted line as the purchase's detail lists it, named from the wizard's products.
function supplyItem(data: PurchasingData, storeId: number, item: Record<string, unknown>, stockId: number): FakeSupplyItem {
  const productId = figure(item.productId)
  const product = data.wizard.products.find((candidate) => Number(candidate.ProductId) === productId)
  const quantity = figure(item.quantity)
  const costPrice = figure(item.unitCost)
  const net = item.lineTotal === null || item.lineTotal === undefined ? Math.round(quantity * costPrice * 100) / 100 : figure(item.lineTotal)
  return {
    stockId,
    productId,
    storeId,
    quantity,
    code: typeof product?.Code === 'string' ? product.Code : '',
    description: typeof product?.Description === 'string' ? product.Description : '',
    lastCostPrice: Number(product?.Cost ?? 0),
    costPrice,
    sellingPrice: typeof item.sellingPrice === 'number' ? item.sellingPrice : Number(product?.Price ?? 0),
    gross: net,
    net,
  }
}

function recordSupply(data: PurchasingData, body: Record<string, unknown>, staff: string) {
  const gross = items(body.items).reduce((sum, item) => sum + (item.lineTotal === null ? figure(item.quantity) * figure(item.unitCost) : figure(item.lineTotal)), 0)
  const amount = Math.round(gross * (100 - figure(body.percentDiscount))) / 100
  const journalId = 100 + data.wizard.posted.length
  const receiptNo = `PU-${String(journalId).padStart(4, '0')}`
  const paid = figure(body.amountPaid)
  data.wizard.posted.push({ journalId, receiptNo, body })
  receiveStock(data, body, staff)
  returnableStock(data, body, journalId)
  data.supplyItems[journalId] = items(body.items).map((item, index) => supplyItem(data, figure(body.storeId), item, journalId * 100 + index + 1))
  data.supplies.unshift({
    JournalId: journalId,
    ReceiptNo: receiptNo,
    TransactorId: figure(body.supplierId),
    Transactor: typeof body.supplierName === 'string' ? body.supplierName : '',
    Date: typeof body.supplyDate === 'string' ? body.supplyDate : '',
    Amount: amount,
    Cash: paid,
    PaymentStatus: paid >= amount ? 1 : paid > 0 ? 3 : 4,
    DueDate: typeof body.dueDate === 'string' ? body.dueDate : null,
    Staff: staff,
    Store: data.storeNames[figure(body.storeId)] ?? '',
    PointOfSale: 'Till 1',
  })
  return { journalId, receiptNo }
}

export const wizardRoutes: FakeRoute<PurchasingData>[] = [
  { method: 'GET', path: '/supplies/products', answer: (data) => ({ status: 200, body: productList(data) }) },
  { method: 'GET', path: '/supplies/product/:id', answer: (data, { params }) => envelope(data.wizard.history[Number(params.id)] ?? []) },
  {
    method: 'POST',
    path: '/supplies',
    answer: (data, { body, header }) => {
      if (typeof body.uniqueReference !== 'string' || body.uniqueReference === '') return problem(400, 'The purchase has no reference.')
      if (items(body.items).length === 0) return problem(400, 'The purchase has no items.')
      // A repeated key is answered by the fake's keyed-write rule before this.
      return unlessDropped(data.dropReplies, PostRoute, envelope(recordSupply(data, body, madeBy(header('authorization'), data.userNames, 'Ada Obi'))))
    },
  },
  { method: 'GET', path: '/supplies/suppliers/:id/supply-term', answer: (data, { params }) => envelope(data.wizard.terms[Number(params.id)] ?? null) },
  {
    method: 'PUT',
    path: '/supplies/suppliers/:id/supply-term',
    answer: (data, { params, body }) => {
      const supplierId = Number(params.id)
      const refused = data.wizard.refuseTerms.indexOf(supplierId)
      if (refused >= 0) {
        data.wizard.refuseTerms.splice(refused, 1)
        return problem(500, 'The terms could not be saved.')
      }
      data.wizard.savedTerms.push({ supplierId, body })
      data.wizard.terms[supplierId] = { isSOR: body.isSOR === true, sorThresholdPercent: typeof body.sorThresholdPercent === 'number' ? body.sorThresholdPercent : null, paymentDueDays: typeof body.paymentDueDays === 'number' ? body.paymentDueDays : null }
      return envelope(null)
    },
  },
]
