import { http, HttpResponse } from 'msw'
import { describe, expect, it } from 'vitest'
import type { PaymentConfig } from '../../../shared/payments/paymentConfig.ts'
import { hotelData } from '../fakeRoutes.ts'
import { at, service, serveFakeService } from '../../../test/service.ts'
import { HotelService } from '../hotelService.ts'
import { checkInAllowed, checkInConfirmed, reasonTexts, type ReservedRoomCheckIn } from './checkIn.ts'
import { amountOfUnits, moneyText, receivedMoneyText, unitsOfAmount, unitsOfText } from './exactMoney.ts'
import { generations } from './generations.ts'
import {
  availableCreditUnits,
  methodDisabled,
  paidExactly,
  paymentBody,
  PaymentType,
  quotedTotal,
  withCash,
  withCredit,
  withNonCash,
  type NonCashEntry,
  type ReservationPayment,
} from './reservationPayments.ts'

serveFakeService()

describe('exact money from text', () => {
  it.each([
    { text: '100.1234', units: 1_001_234, shown: '100.1234' },
    { text: '100.1', units: 1_001_000, shown: '100.10' },
    { text: '3250.5', units: 32_505_000, shown: '3,250.50' },
    { text: '0', units: 0, shown: '0.00' },
    { text: '100.12345', units: null },
    { text: '-5', units: null },
    { text: '1e3', units: null },
    { text: '12.', units: null },
    { text: '', units: null },
    { text: '900719925474099.1', units: null },
  ])('$text', ({ text, units, shown }) => {
    expect(unitsOfText(text)).toBe(units)
    if (units !== null) expect(moneyText(units)).toBe(shown)
  })

  it('reads a received number as the decimal it was written as, and sends it back the same', () => {
    expect(unitsOfAmount(100.1234)).toBe(1_001_234)
    expect(unitsOfAmount(100.12345)).toBeNull()
    expect(JSON.stringify(amountOfUnits(1_001_234))).toBe('100.1234')
    expect(receivedMoneyText(100.12345)).toBe('(100.12345)')
  })
})

describe('the quote total', () => {
  it.each([
    { total: 100.1234, usable: true },
    { total: 100.1, usable: true },
    { total: 100.12345, usable: false },
    { total: 0, usable: false },
    { total: null, usable: false },
  ])('$total usable: $usable', ({ total, usable }) => {
    expect(quotedTotal(total) !== null).toBe(usable)
  })
})

describe('the generation rule', () => {
  it('drops a reply started before the criteria changed and keeps the latest', () => {
    const form = generations()
    const first = form.current()
    const second = form.advance()
    expect(form.isCurrent(first)).toBe(false)
    expect(form.isCurrent(second)).toBe(true)
    form.advance()
    expect(form.isCurrent(second)).toBe(false)
  })
})

const units = (text: string): number => unitsOfText(text) ?? Number.NaN
const noSettings: PaymentConfig = { disablePOSExtraDetails: false, enableNonCashAuth: false, enableBankPaymentControl: false, enableAutoPayments: false, automateBankTransactions: false }
const bank = (entry: Partial<NonCashEntry>): NonCashEntry => ({ type: PaymentType.bank, mode: 'manual', amount: units('50'), reference: 'TRF-1', accountId: 7, depositId: null, ...entry })

describe('reservation payments', () => {
  it('cash of 5,000 against 3,250.5 applies 3,250.5 and keeps 5,000 tendered', () => {
    const added = withCash([], units('3250.5'), units('5000'))
    expect(added).toEqual({ ok: true, payments: [{ type: 0, amount: units('3250.5'), cash: units('5000') }] })
    if (added.ok) expect(paymentBody(added.payments[0])).toEqual({ type: 0, amount: 3250.5, cash: 5000 })
  })

  it('200 cash against a quote of 100.1234 confirms exactly', () => {
    const added = withCash([], units('100.1234'), units('200'))
    expect(added.ok && paidExactly(units('100.1234'), added.payments)).toBe(true)
    if (added.ok) expect(JSON.stringify(paymentBody(added.payments[0]))).toBe('{"type":0,"amount":100.1234,"cash":200}')
  })

  it('a new cash payment replaces the old one; cash is refused when others cover the total', () => {
    const credit: ReservationPayment = { type: PaymentType.credit, amount: units('40'), cash: 0 }
    const first = withCash([credit], units('100'), units('10'))
    const second = first.ok ? withCash(first.payments, units('100'), units('70')) : first
    expect(second.ok && second.payments.filter((payment) => payment.type === PaymentType.cash)).toEqual([{ type: 0, amount: units('60'), cash: units('70') }])
    const covered: ReservationPayment = { type: PaymentType.credit, amount: units('100'), cash: 0 }
    expect(withCash([covered], units('100'), units('5'))).toEqual({
      ok: false,
      text: 'This reservation is already covered by other payments. Remove or reduce another payment before adding cash.',
    })
  })

  it.each([null, 0])('a payment of %s is refused for its precision', (amount) => {
    const text = 'Enter a positive payment with no more than four decimal places. This amount cannot be submitted without changing its precision.'
    expect(withCash([], units('10'), amount)).toEqual({ ok: false, text })
    expect(withCredit([], units('10'), amount, units('100'))).toEqual({ ok: false, text })
  })

  it.each([
    { balance: -200, limit: 500, available: '300' },
    { balance: 150, limit: 0, available: '150' },
    { balance: -600, limit: 500, available: '0' },
  ])('balance $balance with limit $limit gives $available of credit', ({ balance, limit, available }) => {
    expect(availableCreditUnits(balance, limit)).toBe(units(available))
  })

  const full = 'The full payment must be positive, use no more than four decimal places and fit the remaining balance. Deposits cannot be split or truncated.'
  const configured = 'Use the configured payment mode and provide the required reference, card issuer bank and card type.'
  const account = 'Choose a valid account and an unused bank payment.'
  it.each<{ name: string; entry: NonCashEntry; config?: Partial<PaymentConfig>; held?: ReservationPayment[]; text: string | null }>([
    { name: 'a manual bank payment with its reference', entry: bank({}), text: null },
    { name: 'a bank payment without a reference', entry: bank({ reference: ' ' }), text: 'A bank payment reference or teller number is required.' },
    { name: 'manual bank entry under bank payment control', entry: bank({}), config: { enableBankPaymentControl: true }, text: configured },
    { name: 'manual bank entry under automated bank transactions', entry: bank({}), config: { automateBankTransactions: true }, text: configured },
    { name: 'a chosen deposit under bank payment control', entry: bank({ mode: 'selection', depositId: 3 }), config: { enableBankPaymentControl: true }, text: null },
    { name: 'a deposit already used', entry: bank({ mode: 'selection', depositId: 3 }), held: [{ type: 4, amount: units('10'), cash: 0, depositId: 3 }], text: account },
    { name: 'a manual entry naming a deposit', entry: bank({ depositId: 3 }), text: account },
    { name: 'no account', entry: bank({ accountId: 0 }), text: account },
    { name: 'more than remains', entry: bank({ amount: units('100.0001') }), text: full },
    { name: 'a card under automatic payments', entry: bank({ type: 2, cardIssuer: 'Harbour', cardType: 'Visa Card' }), config: { enableAutoPayments: true }, text: 'This payment mode is not supported for reservations.' },
    { name: 'a card without issuer', entry: bank({ type: 2, cardType: 'Visa Card' }), text: configured },
    { name: 'a card without details when they are switched off', entry: bank({ type: 2, reference: '' }), config: { disablePOSExtraDetails: true }, text: null },
  ])('$name', ({ entry, config = {}, held = [], text }) => {
    const added = withNonCash(held, units('100'), entry, { ...noSettings, ...config })
    expect(added.ok ? null : added.text).toBe(text)
  })

  it('offers each method only while something it may pay remains', () => {
    const total = units('100')
    const credit: ReservationPayment[] = [{ type: PaymentType.credit, amount: total, cash: 0 }]
    const cash: ReservationPayment[] = [{ type: PaymentType.cash, amount: total, cash: total }]
    expect(['cash', 'credit', 'bank', 'card'].map((method) => methodDisabled(method as 'cash', [], total, units('10')))).toEqual([false, false, false, false])
    expect(methodDisabled('credit', [], total, 0)).toBe(true)
    expect(['cash', 'credit', 'bank'].map((method) => methodDisabled(method as 'cash', credit, total, total))).toEqual([true, false, true])
    expect(['cash', 'credit'].map((method) => methodDisabled(method as 'cash', cash, total, total))).toEqual([false, true])
  })
})

// A pending clean room whose guest's papers are in order.
const room: ReservedRoomCheckIn = hotelData().reservedRooms[0]

describe('check-in', () => {
  it.each<{ name: string; change: Partial<ReservedRoomCheckIn>; allowed: boolean }>([
    { name: 'a pending clean room with everything in order', change: {}, allowed: true },
    { name: 'a room already checked in', change: { statusId: 1 }, allowed: false },
    { name: 'a dirty room', change: { roomStatusId: 1 }, allowed: false },
    { name: 'no guest profile', change: { guestProfileExists: false }, allowed: false },
    { name: 'identification out of date', change: { identificationValid: false }, allowed: false },
    { name: 'no identification document', change: { identificationDocumentPresent: false }, allowed: false },
    { name: 'an access card required', change: { cardRequired: true }, allowed: false },
    { name: 'a reason given', change: { reasons: ['Hotel.Other'] }, allowed: false },
  ])('$name: allowed $allowed', ({ change, allowed }) => {
    expect(checkInAllowed({ ...room, ...change })).toBe(allowed)
  })

  it('names each distinct reason once, leaving the card to its alert', () => {
    expect(reasonTexts(['Hotel.CheckIn.Room', 'Hotel.CheckIn.CardRequired', 'Hotel.CheckIn.Room', 'Hotel.Unheard', 'Hotel.Odd'])).toEqual([
      'This room must be clean before check-in. Ask housekeeping to complete cleaning.',
      'This room needs attention before check-in. Refresh its current details.',
    ])
  })

  it('confirms only status 1 for the same room and guest', () => {
    expect(checkInConfirmed({ ...room, statusId: 1 }, room)).toBe(true)
    expect(checkInConfirmed({ ...room, statusId: 1, roomId: 102 }, room)).toBe(false)
    expect(checkInConfirmed({ ...room, statusId: 1, guestId: 8 }, room)).toBe(false)
    expect(checkInConfirmed(room, room)).toBe(false)
  })

  it.each([
    { name: 'another reserved room', reply: { ...room, id: 12 } },
    { name: 'a text id', reply: { ...room, roomId: '101' } },
    { name: 'a missing flag', reply: { ...room, cardRequired: undefined } },
  ])('refuses a reply with $name', async ({ reply }) => {
    service.use(http.get(at('/hotel/reservations/rooms/11'), () => HttpResponse.json({ data: reply })))
    await expect(HotelService.getReservedRoom(11, 5)).rejects.toThrow('Unable to read current room check-in details. Refresh before continuing.')
  })
})
