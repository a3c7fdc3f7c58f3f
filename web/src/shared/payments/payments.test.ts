import { describe, expect, it } from 'vitest'
import {
  availableCredit,
  creditValid,
  cashCeiling,
  cashRefusal,
  isDepositLocked,
  needsDestinationAccount,
  nonCashAmountRefusal,
  paymentRefusal,
  withPayment,
} from './paymentRules.ts'

const TooHigh = 'Cash entered is unusually high for this sale. Check the amount and clear any scanned barcode.'

describe('the cash ceiling', () => {
  it.each([
    { due: 800, entered: 40_001, refusal: TooHigh },
    { due: 800, entered: 40_000, refusal: null },
    { due: 100, entered: 10_000, refusal: null },
    { due: 100, entered: 10_001, refusal: TooHigh },
    { due: 100, entered: Number.POSITIVE_INFINITY, refusal: TooHigh },
    { due: 1e20, entered: 922337203685478, refusal: TooHigh },
  ])('due $due, entered $entered', ({ due, entered, refusal }) => {
    expect(cashRefusal(entered, due)).toBe(refusal)
  })

  it('is at least 10,000 and at most the service’s largest amount', () => {
    expect([cashCeiling(100), cashCeiling(800), cashCeiling(1e20)]).toEqual([10_000, 40_000, 922337203685477])
  })
})

describe('adding a payment', () => {
  const now = () => 1
  it('cash 5,000 against 3,250 outstanding: amount 3,250, change 1,750', () => {
    expect(withPayment([], 'cash', 5000, 3250, {}, 2, now)).toEqual([{ id: 1, type: 'cash', amount: 3250, accountId: 1, enteredAmount: 5000, changeAmount: 1750 }])
  })

  it.each([
    { type: 'card' as const, amount: 9000, outstanding: 6500.55, kept: 6500.55 },
    { type: 'bank' as const, amount: 400, outstanding: 6500, kept: 400 },
    { type: 'credit' as const, amount: 7000, outstanding: 6500, kept: 6500 },
  ])('$type of $amount against $outstanding keeps $kept', ({ type, amount, outstanding, kept }) => {
    expect(withPayment([], type, amount, outstanding, { accountId: 12 }, 2, now)[0].amount).toBe(kept)
  })

  it('replaces the entry of the same type and keeps the others', () => {
    const first = withPayment([], 'cash', 100, 500, {}, 2, now)
    const card = withPayment(first, 'card', 200, 400, { accountId: 30 }, 2, now)
    const again = withPayment(card, 'cash', 300, 300, {}, 2, now)
    expect(again.map((payment) => [payment.type, payment.amount])).toEqual([
      ['card', 200],
      ['cash', 300],
    ])
  })

  it.each([
    { type: 'cash' as const, outstanding: 0, customer: null, refusal: 'This order has been fully paid. No additional payments needed.' },
    { type: 'credit' as const, outstanding: 10, customer: null, refusal: 'Please select a customer before using credit payment.' },
    { type: 'credit' as const, outstanding: 10, customer: { balance: -500, creditLimit: 500 }, refusal: 'This customer has no available credit.' },
    { type: 'credit' as const, outstanding: 10, customer: { balance: -200, creditLimit: 500 }, refusal: null },
    { type: 'bank' as const, outstanding: 10, customer: null, refusal: null },
  ])('$type with $outstanding outstanding: $refusal', ({ type, outstanding, customer, refusal }) => {
    expect(paymentRefusal(type, outstanding, customer)).toBe(refusal)
  })

  it.each([
    { balance: 300, limit: 1000, available: 1300 },
    { balance: -400, limit: 1000, available: 600 },
    { balance: -1500, limit: 1000, available: 0 },
    { balance: -10.2, limit: 20.3, available: 10.1 },
    { balance: -1.1, limit: 5.3, available: 4.2 },
  ])('available credit of balance $balance and limit $limit is $available', ({ balance, limit, available }) => {
    expect(availableCredit(balance, limit)).toBe(available)
  })

  it.each([
    { amount: 10.1, balance: -10.2, limit: 20.3, due: 50, valid: true },
    { amount: 4.2, balance: -1.1, limit: 5.3, due: 50, valid: true },
    { amount: 4.21, balance: -1.1, limit: 5.3, due: 50, valid: false },
    { amount: 0.3, balance: 0, limit: 100, due: 0.1 + 0.2, valid: true },
  ])('credit of $amount against balance $balance, limit $limit and $due due is allowed: $valid', ({ amount, balance, limit, due, valid }) => {
    expect(creditValid(amount, availableCredit(balance, limit), due)).toBe(valid)
  })
})

describe('bank and card caps', () => {
  it.each([
    { type: 'bank' as const, amount: 5000.01, due: 5000, refusal: 'Amount cannot exceed total due. No change is given for bank payments.' },
    { type: 'card' as const, amount: 5001, due: 5000, refusal: 'Amount cannot exceed total due. No change is given for card payments.' },
    { type: 'card' as const, amount: 5000, due: 5000, refusal: null },
    { type: 'bank' as const, amount: 0, due: 5000, refusal: 'Please enter a valid amount' },
    { type: 'bank' as const, amount: Number.NaN, due: 5000, refusal: 'Please enter a valid amount' },
  ])('$type $amount against $due', ({ type, amount, due, refusal }) => {
    expect(nonCashAmountRefusal(type, amount, due)).toBe(refusal)
  })
})

describe('deposit locks', () => {
  const now = Date.parse('2026-05-01T12:00:00Z')
  const tomorrow = '2026-05-02T12:00:00Z'
  it.each([
    { case: 'no lock', deposit: {}, locked: false },
    { case: 'locked by this user until tomorrow', deposit: { lockedTill: tomorrow, lockedById: 7 }, locked: false },
    { case: 'locked by another user', deposit: { lockedTill: tomorrow, lockedById: 8 }, locked: true },
    { case: 'a lock by nobody known', deposit: { lockedTill: tomorrow, lockedById: null }, locked: true },
    { case: 'an unreadable lock time', deposit: { lockedTill: 'soon', lockedById: 7 }, locked: true },
    { case: 'a lock that has run out', deposit: { lockedTill: '2026-05-01T11:00:00Z', lockedById: 8 }, locked: false },
  ])('$case', ({ deposit, locked }) => {
    expect(isDepositLocked(deposit, 7, now)).toBe(locked)
  })

  it.each([
    { accountId: 5, fresh: true, needs: true },
    { accountId: 22, fresh: true, needs: false },
    { accountId: 5, fresh: false, needs: false },
  ])('a deposit on account $accountId with fresh accounts $fresh needs a destination: $needs', ({ accountId, fresh, needs }) => {
    expect(needsDestinationAccount(accountId, fresh)).toBe(needs)
  })
})
