import { z } from 'zod'
import { ApiError } from '../../platform/api/apiError.ts'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { record } from '../../platform/api/memberNames.ts'

const text = z.unknown().transform((value) => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : ''))
const amount = z.coerce.number().catch(0)
const flag = z.boolean().catch(false)
const isObject = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value)
const said = (body: unknown, member: string): string => (isObject(body) && typeof body[member] === 'string' ? body[member] : '')

const SalesOrder = record({
  orderReference: text,
  journalId: amount,
  date: text,
  receiptNo: text,
  customer: text,
  outlet: text,
  amount,
  orderStatus: text,
})
export type SalesOrder = z.output<typeof SalesOrder>

const OrderItem = record({ productId: text, name: text, code: text, price: amount, quantity: amount })
export type OrderItem = z.output<typeof OrderItem>

// A figure of an order, null when the service sent none.
const figure = z.unknown().transform((value): number | null => {
  const number = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : Number.NaN
  return Number.isFinite(number) ? number : null
})
const Figures = ['journalId', 'deliveryFee', 'discountAmount', 'orderAmount'] as const
export type DeliveryFigure = (typeof Figures)[number]

export const DeliveryOrder = record({
  docRef: text,
  journalId: figure,
  receiptNo: text,
  outlet: text,
  deliveryType: text,
  status: text,
  orderStatus: text,
  customerName: text,
  customerPhone: text,
  customerEmail: text,
  pickupCode: text,
  address: text,
  region: text,
  area: text,
  chowdeckRef: text,
  paymentMethod: text,
  paymentReference: text,
  payerAccountName: text,
  notes: text,
  deliveryFee: figure,
  discountAmount: figure,
  orderAmount: figure,
  createdAt: text,
  items: z.array(OrderItem).catch([]),
}).transform((order) => ({
  ...order,
  journalId: order.journalId ?? 0,
  deliveryFee: order.deliveryFee ?? 0,
  discountAmount: order.discountAmount ?? 0,
  orderAmount: order.orderAmount ?? 0,
  // The figures the service did not send: they count as 0 and export as empty cells.
  unsent: Figures.filter((name) => order[name] === null),
}))
export type DeliveryOrder = z.output<typeof DeliveryOrder>

const OpenCart = record({
  cartId: text,
  customerName: text,
  customerPhone: text,
  customerEmail: text,
  isGuest: flag,
  outlet: text,
  deliveryType: text,
  deliveryAddress: text,
  createdAt: text,
  updatedAt: text,
  merchandiseSubtotal: amount,
  items: z.array(OrderItem).catch([]),
})
export type OpenCart = z.output<typeof OpenCart>

const listOf = <Row extends z.ZodType>(row: Row) => z.array(row).nullable().optional().transform((rows) => rows ?? [])

// The storefront's reads answer a problem's detail, else its title.
const problemText = (status: number, body: unknown): string => said(body, 'detail') || said(body, 'title') || `Server error (${String(status)})`
const SalesOrdersFailed = 'Failed to load sales orders.'
const salesOrdersFailure = (_status: number, body: unknown): string => said(body, 'detail') || said(body, 'message') || said(body, 'title') || SalesOrdersFailed

export interface Period {
  from: string
  to: string
}

const periodQuery = ({ from, to }: Partial<Period>): string => {
  const query = new URLSearchParams()
  if (from) query.set('from', from)
  if (to) query.set('to', to)
  const text = query.toString()
  return text === '' ? '' : `?${text}`
}

const dataOrBody = (body: unknown): unknown => (isObject(body) && body.data !== undefined && body.data !== null ? body.data : body)
// A reply that says it did not succeed is kept as a refusal; any other is the
// orders, from its `data`, else the body.
const SalesOrdersReply = z.union([
  z.looseObject({ success: z.literal(false) }).transform((refused) => ({ refused })),
  z.preprocess(dataOrBody, record({ orders: listOf(SalesOrder) })),
])
const getSalesOrders = endpoint({
  method: 'GET',
  path: (period: Partial<Period>) => `/settings/ecommerce/orders${periodQuery(period)}`,
  reply: SalesOrdersReply,
  read: 'json',
  label: 'Storefront Sales Orders',
  options: { failure: salesOrdersFailure },
})

const getDeliveryOrders = endpoint({
  method: 'GET',
  path: (period: Period) => `/settings/brisklane/delivery-orders${periodQuery(period)}`,
  reply: record({ orders: listOf(DeliveryOrder), total: z.coerce.number().nullable().optional().catch(null) }),
  label: 'Delivery Orders',
  options: { failure: problemText },
})

const getOpenCarts = endpoint({
  method: 'GET',
  path: (period: Period) => `/settings/brisklane/open-carts${periodQuery(period)}`,
  reply: record({ carts: listOf(OpenCart) }),
  label: 'Open Carts',
  options: { failure: problemText },
})

export const patchDeliveryStatus = endpoint({
  method: 'PATCH',
  safety: { readBack: 'Delivery Orders' },
  path: (docRef: string) => `/settings/brisklane/delivery-orders/${encodeURIComponent(docRef)}/status`,
  reply: Acknowledged,
  label: 'Delivery Status',
  options: { failure: (status) => `Failed to update status (${String(status)})` },
})


export const OrderDeskService = {
  // A reply that says it did not succeed fails as a refusal would.
  async salesOrders(period: Partial<Period>, signal?: AbortSignal): Promise<SalesOrder[]> {
    const reply = await getSalesOrders({ params: period, signal })
    if ('refused' in reply) throw new ApiError({ title: salesOrdersFailure(200, reply.refused), status: 200 })
    return reply.orders
  },
  async deliveryOrders(period: Period, signal?: AbortSignal): Promise<{ orders: DeliveryOrder[]; total: number }> {
    const reply = await getDeliveryOrders({ params: period, signal })
    return { orders: reply.orders, total: reply.total ?? reply.orders.length }
  },
  async openCarts(period: Period, signal?: AbortSignal): Promise<OpenCart[]> {
    return (await getOpenCarts({ params: period, signal })).carts
  },
  updateDeliveryStatus(docRef: string, body: { status: number; idempotencyKey?: string }, signal: AbortSignal): Promise<unknown> {
    return patchDeliveryStatus({ params: docRef, body, signal })
  },
}
