import { describe, expect, it, vi } from 'vitest'
import { service, serveFakeService, fakeRoutes } from '../../test/service.ts'
import { customerData, customerRoutes } from './fakeRoutes.ts'
import { couponChange, validCoupons } from './pendingCoupon.ts'
import { parseCustomersResponse } from './customerRecord.ts'
import { CustomerService } from './customerService.ts'
import { PendingCouponService } from './pendingCouponService.ts'

serveFakeService()

const Fields = ['Id', 'Code', 'FullName', 'Balance', 'CreditLimit', 'RoomId', 'IsCredit', 'NoTax']

describe('customer rows', () => {
  it.each([
    {
      name: 'a hotel guest has unlimited credit',
      row: [4, '', 'Ada Obi', 0, 0, '12', 0, 0],
      customer: { displayName: 'Ada Obi (Room 12)', isHotelGuest: true, hasCredit: true, creditLeft: Number.POSITIVE_INFINITY, creditStatus: 'unlimited' },
    },
    {
      name: 'a credit limit with a debt',
      row: [5, 'C5', 'Bola', -1200, 5000, '0', '1', true],
      customer: { displayName: 'Bola (C5)', creditLeft: 3800, creditStatus: 'good', balanceStatus: 'negative', hasCredit: true, isTaxExempt: true },
    },
    {
      name: 'little credit left',
      row: [6, '', 'Chi', -4500, 5000, '0', 0, 0],
      customer: { displayName: 'Chi', creditLeft: 500, creditStatus: 'low', hasCredit: false },
    },
    {
      name: 'no name and no credit',
      row: [7, '', null, 10, 0, null, 0, 0],
      customer: { displayName: 'Unknown Customer', creditLeft: 0, creditStatus: 'none', balanceStatus: 'positive', roomId: '0' },
    },
  ])('$name', ({ row, customer }) => {
    expect(parseCustomersResponse({ fields: Fields, data: [row] })).toEqual([expect.objectContaining(customer)])
  })

  it.each([
    { name: 'a row set in data', reply: { data: { fields: ['Id', 'FullName'], data: [[1, 'A'], [0, 'Cash']] } } },
    { name: 'a row set of its own', reply: { fields: ['Id', 'FullName'], data: [['0', 'Cash'], [1, 'A']] } },
    { name: 'upper-case members', reply: { Fields: ['Id', 'FullName'], Data: [[1, 'A']] } },
  ])('reads $name and drops the cash rows', ({ reply }) => {
    expect(parseCustomersResponse(reply).map((customer) => customer.fullName)).toEqual(['A'])
  })

  it('answers an empty list for a reply without rows', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    expect(parseCustomersResponse({ data: [] })).toEqual([])
  })
})

describe('pending coupons', () => {
  it.each([
    { name: 'camel case', entry: { couponId: '3', customerId: 2, code: 'A', value: 5 }, kept: true },
    { name: 'upper camel case', entry: { CouponId: 3, CustomerId: '2', Code: 'A', Value: 5 }, kept: true },
    { name: 'customer 0', entry: { couponId: 3, customerId: 0, code: 'A' }, kept: false },
    { name: 'no code', entry: { couponId: 3, customerId: 2, code: '' }, kept: false },
  ])('a coupon in $name is kept: $kept', ({ entry, kept }) => {
    expect(validCoupons([entry])).toHaveLength(kept ? 1 : 0)
  })

  const coupon = { couponId: 9, customerId: 2, code: 'X', value: 1 }
  it.each([
    { name: 'available', data: { changeType: 'Available', coupons: [coupon] }, change: { kind: 'upsert', coupons: [coupon] } },
    { name: 'redeemed by id', data: { ChangeType: 'redeemed', couponIds: [4, 5] }, change: { kind: 'remove', couponIds: [4, 5] } },
    { name: 'redeemed with no ids', data: { changeType: 'REDEEMED', couponIds: [], coupons: [coupon] }, change: { kind: 'remove', couponIds: [9] } },
    { name: 'notified', data: { changeType: 'notified', CouponIds: [7] }, change: { kind: 'remove', couponIds: [7] } },
    { name: 'another change', data: { changeType: 'expired', couponIds: [7] }, change: { kind: 'none' } },
  ])('a notification $name', ({ data, change }) => {
    expect(couponChange(data)).toEqual(change)
  })

  it('stores, reads by customer and removes through notifications', async () => {
    const other = { couponId: 4, customerId: 2, code: 'Y', value: 2 }
    expect(await PendingCouponService.handleNotification({ data: { changeType: 'available', coupons: [coupon, other, { ...other, customerId: 0 }] } })).toBe(2)
    expect((await PendingCouponService.getForCustomer(2)).map((entry) => entry.couponId)).toEqual([4, 9])
    expect(await PendingCouponService.handleNotification({ data: { changeType: 'redeemed', couponIds: [], coupons: [coupon] } })).toBe(1)
    expect(await PendingCouponService.getForCustomer('2')).toEqual([other])
    expect(await PendingCouponService.getForCustomer(0)).toEqual([])
  })
})

describe('the customer list', () => {
  it('downloads once for repeated prefetches and again when forced, and survives an unreachable service', async () => {
    const data = customerData()
    const asked = vi.fn()
    service.events.on('request:start', asked)
    service.use(fakeRoutes(customerRoutes, data))
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    try {
      await CustomerService.prefetchCustomers()
      await CustomerService.prefetchCustomers()
      expect(asked).toHaveBeenCalledTimes(1)
      await CustomerService.prefetchCustomers({ forceRefresh: true })
      expect(asked).toHaveBeenCalledTimes(2)
      data.unavailable = true
      expect((await CustomerService.fetchCustomers(true)).map((customer) => customer.fullName)).toEqual(['A'])
      await expect(CustomerService.fetchCustomers(true).then(() => data.rows.length)).resolves.toBe(1)
    } finally {
      service.events.removeAllListeners()
      vi.restoreAllMocks()
    }
  })

  it('creates a customer, or says what the service refused', async () => {
    service.use(fakeRoutes(customerRoutes, customerData()))
    const created = await CustomerService.createCustomer({ firstName: 'Ngozi', lastName: 'Eze' })
    expect(created).toMatchObject({ success: true, data: { id: 2, fullName: 'Ngozi Eze' } })
    expect(await CustomerService.createCustomer({ firstName: '' })).toEqual({ success: false, error: 'First name is required', status: 400 })
  })

  it('a refused pending-coupon download names the status', async () => {
    service.use(fakeRoutes([{ method: 'GET', path: '/sales/coupons/pending-notifications', answer: () => ({ status: 502 }) }], null))
    await expect(PendingCouponService.fetchPendingCoupons()).rejects.toThrow('Failed to fetch pending coupons: 502')
  })
})
