import { envelope, problem, type FakeRoute } from '../../../test/fakeRoute.ts'
import type { FakeOrder, PurchasingData } from '../fakePurchasingData.ts'

// The fake's purchase orders (purchase requisitions of the service).

export const fakeOrders = (): FakeOrder[] => [
  {
    orderId: 1,
    orderNo: 'PO/2024 01',
    supplierId: 1,
    supplier: 'Acme Ltd',
    receivingStoreId: 1,
    receivingStore: 'Main Store',
    outlet: 'Corner Shop',
    outletId: 5,
    remarks: 'Deliver before noon',
    enteredOn: '2026-12-15T09:30:00',
    enteredBy: 'Ada Obi',
    statusId: 0,
    itemCount: 2,
    items: [
      { productId: 101, code: 'MLK1', description: 'Milk 1L', unit: 'pc', quantity: 24, agreedPrice: 880, selectedPriceId: null, recommendedBaseQuantity: null, packSelectionSpecified: false },
      { productId: 102, code: 'BRD', description: 'Bread loaf', unit: 'pc', quantity: 10, agreedPrice: 400, selectedPriceId: null, recommendedBaseQuantity: null, packSelectionSpecified: false },
    ],
  },
]

const Path = '/inventory-operations/purchase-requisitions'
const names = (data: PurchasingData, productId: number) => {
  const product = data.wizard.products.find((entry) => entry.ProductId === productId)
  return { code: product?.Code, description: product?.Description, unit: product?.Unit }
}

export const orderRoutes: FakeRoute<PurchasingData>[] = [
  { method: 'GET', path: Path, answer: (data) => envelope(data.orders.map(({ items, ...head }) => ({ ...head, itemCount: items.length }))) },
  {
    method: 'GET',
    path: `${Path}/:orderId`,
    answer: (data, { params }) => {
      const order = data.orders.find((entry) => String(entry.orderId) === params.orderId)
      return order ? envelope(order) : problem(404, 'This purchase order no longer exists.')
    },
  },
  {
    method: 'POST',
    path: Path,
    answer: (data, { body }) => {
      const items = Array.isArray(body.items) ? (body.items as Record<string, unknown>[]) : []
      if (items.length === 0) return problem(400, 'The order has no items.')
      const orderId = Math.max(0, ...data.orders.map((entry) => entry.orderId)) + 1
      const supplier = data.suppliers().find((entry) => entry.SupplierId === Number(body.supplierId))
      data.orders.push({
        ...body,
        orderId,
        orderNo: `PO/2024 ${String(orderId).padStart(2, '0')}`,
        supplier: supplier?.Name ?? '',
        receivingStore: Number(body.receivingStoreId) === 2 ? 'Front Shop' : 'Main Store',
        enteredOn: '2026-12-16T11:00:00',
        enteredBy: 'Ada Obi',
        statusId: 0,
        items: items.map((item) => ({ ...names(data, Number(item.productId)), ...item })),
      })
      return envelope({ orderId })
    },
  },
  {
    method: 'DELETE',
    path: `${Path}/:orderId`,
    answer: (data, { params }) => {
      const at = data.orders.findIndex((entry) => String(entry.orderId) === params.orderId)
      if (at < 0) return problem(404, 'This purchase order no longer exists.')
      data.orders.splice(at, 1)
      return envelope(null)
    },
  },
]
