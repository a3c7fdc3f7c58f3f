import { afterEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { buildInvoiceRequest, buildItemRequest, buildPaymentRequest, buildSalesRequest, requiresWatchlistAuthorization } from './salesRequests.ts'
import type { SaleDraft } from './saleDraft.ts'

const place = { store: { id: '4', description: 'Main Store' }, device: { id: 'dev-1', description: 'Till 1', pointOfSaleId: 3 } }
const line = { id: '0-12-1', itemId: 12, type: 0, quantity: 2, price: 500, name: 'Rice 5kg' }
const bare: SaleDraft = { items: [line], payments: [{ type: 'cash', amount: 1000 }] }

afterEach(() => {
  vi.restoreAllMocks()
  localStorage.clear()
  BusinessContext.clearCurrentState()
})

describe('sale request', () => {
  it('fills the defaults of a bare sale: the cash customer, zeros, empty lists and nulls', () => {
    expect(buildSalesRequest(bare, place)).toEqual({
      storeId: 4,
      customer: { id: 0, name: 'CASH CUSTOMER' },
      device: { id: 'dev-1', pointOfSaleId: 3, description: 'Till 1' },
      journalId: 0,
      layawayId: 0,
      invoiceId: 0,
      profileId: 0,
      invoiceIds: [],
      layawayIds: [],
      salesAgentId: null,
      taxMode: 0,
      interestRate: 0,
      chargeInterest: false,
      delivered: false,
      roomId: 0,
      comments: null,
      location: null,
      preSaleCode: null,
      discountAuthorizer: null,
      creditAuthorizer: null,
      watchlistAuthorizer: null,
      items: [buildItemRequest(line)],
      freeItems: [],
      payments: [buildPaymentRequest({ type: 'cash', amount: 1000 })],
      coupon: null,
      couponNotification: null,
      deliveryInfo: null,
      paymentSchedule: null,
      automaticDiscount: null,
      uniqueReference: null,
    })
  })

  it('cuts the texts to their lengths', () => {
    const request = buildSalesRequest(
      {
        ...bare,
        comments: 'c'.repeat(800),
        location: 'l'.repeat(300),
        preSaleCode: 'p'.repeat(30),
        deliveryInfo: { name: 'n'.repeat(200), address: 'a'.repeat(400), email: 'e'.repeat(200), phone: '0'.repeat(30) },
        payments: [{ type: 'bank', amount: 5, reference: 'r'.repeat(200), description: 'd'.repeat(800) }],
      },
      place,
    )
    expect([request.comments?.length, request.location?.length, request.preSaleCode?.length]).toEqual([750, 250, 20])
    expect(request.deliveryInfo).toEqual({ name: 'n'.repeat(150), address: 'a'.repeat(350), email: 'e'.repeat(150), phone: '0'.repeat(25) })
    expect([request.payments[0].reference?.length, request.payments[0].description.length]).toEqual([150, 750])
  })

  it('gives empty delivery fields and the coupon’s parts when they are missing', () => {
    const request = buildSalesRequest(
      { ...bare, deliveryInfo: { name: 'Ada' }, coupon: { authorizer: { id: 9, username: 'ada' } }, couponNotification: { couponIds: [3] }, uniqueReference: 'key-1' },
      place,
    )
    expect(request.deliveryInfo).toEqual({ name: 'Ada', address: '', email: '', phone: '' })
    expect(request.coupon).toEqual({ couponIds: [], authorizer: { id: 9, username: 'ada' } })
    expect(request.couponNotification).toEqual({ couponIds: [3] })
    expect(request.uniqueReference).toBe('key-1')
  })

  it.each([
    ['no store', { ...place, store: null }, 'No store selected. Please select a store first.'],
    ['no device', { ...place, device: null }, 'Device not registered. Please complete device registration first.'],
    ['a device without a point of sale', { ...place, device: { id: 'dev-1' } }, 'Device not registered. Please complete device registration first.'],
  ])('refuses a sale with %s', (_name, where, text) => {
    expect(() => buildSalesRequest(bare, where)).toThrow(text)
  })
})

describe('payment request', () => {
  it.each([
    ['cash', 0, 'Cash Payment'],
    ['CARD', 2, 'Card Payment'],
    ['Credit', 3, 'Credit Payment'],
    ['bank', 4, 'Bank Transfer'],
    ['Voucher', 0, 'Payment'],
  ])('%s is sent as type %i with "%s"', (name, type, description) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    expect(buildPaymentRequest({ type: name, amount: 10 })).toEqual({ type, accountId: 0, amount: 10, cash: 0, reference: null, description, depositId: 0 })
    if (name === 'Voucher') expect(warn).toHaveBeenCalledWith('SalesService: Unknown payment type:', 'Voucher')
    else expect(warn).not.toHaveBeenCalled()
  })
})

describe('item request', () => {
  it('sends a product line with its own values and fixed zeros', () => {
    expect(buildItemRequest({ id: '0-7-1', type: 0, quantity: 1.5, price: 20, percentDiscount: 12.5, tax: 2.1, description: 'Sugar' })).toEqual({
      itemId: '0-7-1',
      type: 0,
      quantity: 1.5,
      price: 20,
      percentDiscount: 12.5,
      tax: 2.1,
      priceAdjusted: false,
      wholesaleId: 0,
      wholesaleQuantity: 0,
      wholesaleDescription: null,
      existingId: 0,
      manufacturerId: 0,
      categoryId: 0,
      departmentId: 0,
      description: 'Sugar',
      isMeal: false,
      comboItems: [],
    })
  })

  it.each([{ isCombo: true }, { type: 'Combo' }])('sends a combo (%o) as type 3 with item id 0 and its parts', (marker) => {
    const request = buildItemRequest({
      ...marker,
      itemId: 55,
      quantity: 1,
      price: 900,
      priceAdjusted: true,
      wholesaleId: 4,
      name: 'Menu name',
      description: 'Lunch combo',
      comboItems: [{ productId: 3, quantity: 2 }, { id: 4, quantity: 1 }],
    })
    expect(request).toMatchObject({ itemId: 0, type: 3, priceAdjusted: false, wholesaleId: 0, wholesaleQuantity: 0, wholesaleDescription: null, description: 'Lunch combo' })
    expect(request.comboItems).toEqual([{ productId: 3, quantity: 2 }, { productId: 4, quantity: 1 }])
  })
})

describe('invoice request and watch list', () => {
  it('builds a pre-sale for the current store and a pro-forma edit for its own store', () => {
    const items = [{ ...line, existingId: 8, wholesaleId: 2 }, { isCombo: true, id: 3, quantity: 1, price: 10 }]
    const presale = buildInvoiceRequest({ items }, 'PreSales', place.store)
    expect(presale).toEqual({
      type: 1,
      storeId: 4,
      profileId: 0,
      customer: { id: 0, name: 'CASH CUSTOMER' },
      items: [
        { itemId: 12, type: 0, quantity: 2, price: 500, tax: 0, priceAdjusted: false, wholeSaleId: 2, existingId: 8 },
        { itemId: 3, type: 3, quantity: 1, price: 10, tax: 0, priceAdjusted: false, wholeSaleId: null, existingId: 0 },
      ],
      taxMode: 0,
      existingId: 0,
    })
    expect(buildInvoiceRequest({ items, storeId: 9, existingId: 31 }, 'Proforma', place.store)).toMatchObject({ type: 0, storeId: 9, existingId: 31 })
  })

  it('asks for the watch-list approval when a line is watched', () => {
    expect(requiresWatchlistAuthorization([{ watched: false }, { watched: true }])).toBe(true)
    expect(requiresWatchlistAuthorization([{}])).toBe(false)
  })
})
