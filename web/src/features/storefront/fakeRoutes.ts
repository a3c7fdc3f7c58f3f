import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'
import { storefrontConfigData, storefrontConfigRoutes, type StorefrontConfigData } from './configuration/fakeRoutes.ts'
import { storefrontNotificationData, storefrontNotificationRoutes, type StorefrontNotificationData } from './notifications/fakeRoutes.ts'

// The storefront's orders and carts as the fake business service keeps them.
// Dates are made near the fake's own clock so every period holds them.
export interface StorefrontData extends StorefrontConfigData, StorefrontNotificationData {
  storefront: {
    salesOrders: Record<string, unknown>[]
    deliveryOrders: Record<string, unknown>[]
    openCarts: Record<string, unknown>[]
    // Status changes as received, one per recorded change.
    statusChanges: { docRef: string; status: unknown }[]
  }
}

const hoursAgo = (hours: number): string => new Date(Date.now() - hours * 3_600_000).toISOString()

const item = (productId: number, name: string, code: string, price: number, quantity: number) => ({ productId, name, code, price, quantity })

const order = (change: Record<string, unknown>): Record<string, unknown> => ({
  journalId: 0,
  outlet: 'Lekki Store',
  orderStatus: '',
  customerEmail: '',
  pickupCode: '',
  address: '',
  region: '',
  area: '',
  chowdeckRef: '',
  paymentMethod: 'Web',
  paymentReference: '',
  payerAccountName: '',
  notes: '',
  deliveryFee: 0,
  discountAmount: 0,
  ...change,
})

export const storefrontData = (): StorefrontData => ({
  ...storefrontConfigData(),
  ...storefrontNotificationData(),
  storefront: {
    salesOrders: [
      { orderReference: 'BL-1001', journalId: 5501, date: hoursAgo(3), receiptNo: 'RC-5501', customer: 'Ngozi Eze', outlet: 'Lekki Store', amount: 18500, orderStatus: '' },
      { orderReference: 'BL-1002', journalId: 0, date: hoursAgo(30), receiptNo: '', customer: 'Tunde Bello', outlet: 'Ikeja Store', amount: 7200, orderStatus: '' },
    ],
    deliveryOrders: [
      order({ docRef: 'DO-1', journalId: 9101, receiptNo: 'RC-9101', deliveryType: 'Pickup', status: 'Pending', customerName: 'Ngozi Eze', customerPhone: '08030000001', pickupCode: 'PK-4821', orderAmount: 12500, createdAt: hoursAgo(1), items: [item(11, 'Jollof Rice Tray', 'JR-1', 6250, 2)] }),
      order({
        docRef: 'DO-2', journalId: 9102, receiptNo: 'RC-9102', deliveryType: 'Doorstep', status: 'Processing', customerName: 'Tunde "TJ" Bello', customerPhone: '0803, ext 2',
        address: '12 Admiralty Way', region: 'Lagos', area: 'Lekki', chowdeckRef: 'CD-778', paymentMethod: 'Bank', payerAccountName: 'Tunde Bello', deliveryFee: 1500, discountAmount: 500,
        orderAmount: 21000, createdAt: hoursAgo(26), items: [item(12, 'Suya Platter', 'SP-2', 10000, 2)],
      }),
      order({ docRef: 'DO-3', journalId: 9103, receiptNo: 'RC-9103', deliveryType: 'Park', status: 'Awaiting Courier', customerName: '', customerPhone: '', region: 'Lagos', area: 'Ojota Park', orderAmount: 4800, createdAt: hoursAgo(50), items: [item(13, '', 'ZB-3', 2400, 2)] }),
    ],
    openCarts: [
      { cartId: 'C-1', customerName: 'Amaka Obi', customerPhone: '08050000001', customerEmail: 'amaka@example.com', isGuest: false, outlet: 'Lekki Store', deliveryType: 'Doorstep', deliveryAddress: '4 Bourdillon Rd', createdAt: hoursAgo(3), updatedAt: hoursAgo(1), merchandiseSubtotal: 9000, items: [item(21, 'Zobo Bottle', 'ZB-3', 1500, 6)] },
      { cartId: 'C-2', customerName: '', customerPhone: '', customerEmail: '', isGuest: true, outlet: 'Ikeja Store', deliveryType: 'Pickup', deliveryAddress: '', createdAt: hoursAgo(30), updatedAt: hoursAgo(25), merchandiseSubtotal: 2500, items: [item(22, 'Puff Puff Box', 'PP-1', 2500, 1)] },
    ],
    statusChanges: [],
  },
})

const inPeriod = (from: string | null, to: string | null) => (at: unknown): boolean => {
  const day = typeof at === 'string' ? at.slice(0, 10) : ''
  return (!from || day >= from) && (!to || day <= to)
}

const StatusNames: Readonly<Record<number, string>> = { 1: 'Pending', 2: 'Processing', 3: 'Dispatched', 4: 'Completed', 5: 'Cancelled', 6: 'Confirmed' }

export const storefrontRoutes: FakeRoute<StorefrontData>[] = [
  ...storefrontConfigRoutes,
  ...storefrontNotificationRoutes,
  {
    method: 'GET',
    path: '/settings/ecommerce/orders',
    answer: ({ storefront }, { query }) => envelope({ orders: storefront.salesOrders.filter((row) => inPeriod(query.get('from'), query.get('to'))(row.date)) }),
  },
  {
    method: 'GET',
    path: '/settings/brisklane/delivery-orders',
    answer: ({ storefront }, { query }) => {
      const orders = storefront.deliveryOrders.filter((row) => inPeriod(query.get('from'), query.get('to'))(row.createdAt))
      return envelope({ orders, total: orders.length })
    },
  },
  {
    method: 'GET',
    path: '/settings/brisklane/open-carts',
    answer: ({ storefront }, { query }) => envelope({ carts: storefront.openCarts.filter((row) => inPeriod(query.get('from'), query.get('to'))(row.createdAt)) }),
  },
  {
    method: 'PATCH',
    path: '/settings/brisklane/delivery-orders/:docRef/status',
    answer: ({ storefront }, { params, body }) => {
      const found = storefront.deliveryOrders.find((row) => row.docRef === params.docRef)
      const name = StatusNames[Number(body.status)]
      if (!found) return problem(404, 'Delivery order not found.')
      if (!name) return problem(400, 'Unknown delivery status.')
      found.status = name
      storefront.statusChanges.push({ docRef: params.docRef, status: body.status })
      return envelope({ docRef: params.docRef, status: name })
    },
  },
]
