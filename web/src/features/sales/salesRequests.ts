import type { DeviceInfo } from '../../platform/storage/deviceService.ts'
import { getPriceProfile } from './selections.ts'
import type { DraftLine, DraftPayment, Party, SaleDraft } from './saleDraft.ts'
import { ComboRequestType, NoDeviceText, NoStoreText, PaymentMode, type SalesStore } from './salesModel.ts'

// The request bodies of the sales calls, built from the point of sale's sale.

const Log = 'SalesService:'
export const CashCustomerName = 'CASH CUSTOMER'

const cut = (text: string | null | undefined, length: number): string | null =>
  text === null || text === undefined ? null : text.slice(0, length)
const orEmpty = (text: string | null | undefined, length: number): string => cut(text, length) ?? ''
const numberOr = (value: unknown, fallback: number): number => {
  const number = Number(value)
  return value === null || value === undefined || value === '' || !Number.isFinite(number) ? fallback : number
}

const PaymentModes: Readonly<Partial<Record<string, number>>> = {
  cash: PaymentMode.CASH,
  card: PaymentMode.CARD,
  credit: PaymentMode.CREDIT,
  bank: PaymentMode.BANK,
}

const PaymentDescriptions: Readonly<Partial<Record<string, string>>> = {
  cash: 'Cash Payment',
  card: 'Card Payment',
  credit: 'Credit Payment',
  bank: 'Bank Transfer',
}

export function getPaymentModeId(name: string): number {
  const mode = PaymentModes[name.toLowerCase()]
  if (mode !== undefined) return mode
  console.warn(`${Log} Unknown payment type:`, name)
  return PaymentMode.CASH
}

export function getPaymentDescription(name: string): string {
  return PaymentDescriptions[name.toLowerCase()] ?? 'Payment'
}

export function buildCustomerRequest(customer: Party | null | undefined): { id: number | string; name: string } {
  if (!customer) return { id: 0, name: CashCustomerName }
  return { id: customer.id ?? 0, name: customer.name ?? CashCustomerName }
}

function authorizerOf(party: Party | null | undefined): { id: unknown; username: unknown } | null {
  return party ? { id: party.id ?? null, username: party.username ?? null } : null
}

export function isComboLine(line: DraftLine): boolean {
  return line.isCombo === true || line.type === 'Combo'
}

export function buildItemRequest(line: DraftLine) {
  const combo = isComboLine(line)
  return {
    itemId: combo ? 0 : (line.itemId ?? line.id ?? 0),
    type: combo ? ComboRequestType : numberOr(line.type, 0),
    quantity: line.quantity,
    price: line.price,
    percentDiscount: line.percentDiscount ?? 0,
    tax: line.tax ?? 0,
    priceAdjusted: combo ? false : line.priceAdjusted === true,
    wholesaleId: combo ? 0 : (line.wholesaleId ?? 0),
    wholesaleQuantity: combo ? 0 : (line.wholesaleQuantity ?? 0),
    wholesaleDescription: combo ? null : (line.wholesaleDescription ?? null),
    existingId: 0,
    manufacturerId: 0,
    categoryId: 0,
    departmentId: 0,
    description: combo ? (line.description ?? line.name ?? '') : (line.name ?? line.description ?? ''),
    isMeal: false,
    comboItems: combo ? (line.comboItems ?? []).map((item) => ({ productId: item.productId ?? item.id, quantity: item.quantity })) : [],
  }
}
export type ItemRequest = ReturnType<typeof buildItemRequest>

export function buildPaymentRequest(payment: DraftPayment) {
  return {
    type: getPaymentModeId(payment.type),
    accountId: payment.accountId ?? 0,
    amount: payment.amount,
    cash: payment.cash ?? 0,
    reference: cut(payment.reference, 150),
    description: (payment.description || getPaymentDescription(payment.type)).slice(0, 750),
    depositId: payment.depositId ?? 0,
  }
}

export interface Place {
  store: SalesStore | null
  device: DeviceInfo | null
}

function registeredDevice(device: DeviceInfo | null) {
  if (!device || device.pointOfSaleId === null || device.pointOfSaleId === undefined || device.pointOfSaleId === '') {
    throw new Error(NoDeviceText)
  }
  return { id: device.id, pointOfSaleId: device.pointOfSaleId, description: typeof device.description === 'string' ? device.description : '' }
}

function storeIdOf(store: SalesStore | null): number {
  const id = Number.parseInt(String(store?.id ?? ''), 10)
  if (!store || !Number.isInteger(id)) throw new Error(NoStoreText)
  return id
}

export function buildSalesRequest(sale: SaleDraft, place: Place) {
  const storeId = storeIdOf(place.store)
  const device = registeredDevice(place.device)
  const delivery = sale.deliveryInfo
  return {
    storeId,
    customer: buildCustomerRequest(sale.customer),
    device,
    journalId: 0,
    layawayId: sale.layawayId ?? 0,
    invoiceId: sale.invoiceId ?? 0,
    profileId: sale.profileId ?? 0,
    invoiceIds: [...(sale.invoiceIds ?? [])],
    layawayIds: [...(sale.layawayIds ?? [])],
    salesAgentId: sale.salesAgentId ?? null,
    taxMode: sale.taxMode ?? 0,
    interestRate: sale.interestRate ?? 0,
    chargeInterest: sale.chargeInterest === true,
    delivered: sale.delivered === true,
    roomId: sale.roomId ?? 0,
    comments: cut(sale.comments, 750),
    location: cut(sale.location, 250),
    preSaleCode: cut(sale.preSaleCode, 20),
    discountAuthorizer: authorizerOf(sale.discountAuthorizer),
    creditAuthorizer: authorizerOf(sale.creditAuthorizer),
    watchlistAuthorizer: authorizerOf(sale.watchlistAuthorizer),
    items: sale.items.map(buildItemRequest),
    freeItems: (sale.freeItems ?? []).map(buildItemRequest),
    payments: sale.payments.map(buildPaymentRequest),
    coupon: sale.coupon ? { couponIds: [...(sale.coupon.couponIds ?? [])], authorizer: authorizerOf(sale.coupon.authorizer) ?? { id: null, username: null } } : null,
    couponNotification: sale.couponNotification ? { couponIds: [...sale.couponNotification.couponIds] } : null,
    deliveryInfo: delivery
      ? { name: orEmpty(delivery.name, 150), address: orEmpty(delivery.address, 350), email: orEmpty(delivery.email, 150), phone: orEmpty(delivery.phone, 25) }
      : null,
    paymentSchedule: sale.paymentSchedule ? { interval: sale.paymentSchedule.interval, installments: sale.paymentSchedule.installments } : null,
    automaticDiscount: sale.automaticDiscount ?? null,
    uniqueReference: sale.uniqueReference ?? null,
  }
}
export type SalesRequest = ReturnType<typeof buildSalesRequest>

export function requiresWatchlistAuthorization(items: readonly { watched?: boolean }[]): boolean {
  return items.some((item) => item.watched === true)
}

export const InvoiceType = { Proforma: 0, PreSales: 1 } as const
export type InvoiceKind = keyof typeof InvoiceType

export interface InvoiceDraft {
  customer?: Party | null
  items: readonly DraftLine[]
  // The store of the pro-forma being edited.
  storeId?: number | null
  existingId?: number | null
  taxMode?: number | null
}

export function buildInvoiceRequest(invoice: InvoiceDraft, kind: InvoiceKind, store: SalesStore | null) {
  const editing = kind === 'Proforma' && invoice.storeId !== null && invoice.storeId !== undefined
  return {
    type: InvoiceType[kind],
    storeId: editing ? invoice.storeId : storeIdOf(store),
    profileId: getPriceProfile().id,
    customer: buildCustomerRequest(invoice.customer),
    items: invoice.items.map((line) => ({
      itemId: line.itemId ?? line.id ?? 0,
      type: isComboLine(line) ? ComboRequestType : numberOr(line.type, 0),
      quantity: line.quantity,
      price: line.price,
      tax: line.tax ?? 0,
      priceAdjusted: line.priceAdjusted === true,
      wholeSaleId: line.wholesaleId ?? null,
      existingId: line.existingId ?? 0,
    })),
    taxMode: invoice.taxMode ?? 0,
    existingId: invoice.existingId ?? 0,
  }
}
