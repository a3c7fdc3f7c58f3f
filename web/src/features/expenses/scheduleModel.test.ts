import { describe, expect, it } from 'vitest'
import { postLogBody } from './expenseForm.ts'
import { allowedActions, logDraft, statusAfter } from './scheduleModel.ts'

describe('the schedule panel', () => {
  it.each([
    [0, ['suspend', 'stop']],
    [1, ['resume', 'stop']],
    [2, []],
  ])('a schedule in status %i offers %j', (status, actions) => {
    expect(allowedActions(status)).toEqual(actions)
  })

  it.each([['suspend', 1], ['stop', 2], ['resume', 0]] as const)('%s sets status %i', (action, status) => {
    expect(statusAfter(action)).toBe(status)
  })
})

describe('a pending run reviewed and posted', () => {
  const payload = JSON.stringify({ Date: '2025-02-28T00:00:00', TransactorId: 19, Remarks: 'Shop rent', ReceiptNo: 'RENT-2', ExpenseAccountId: 61, PaymentAccountId: 21, PaymentMode: 4, OutletId: 1, Items: [{ ItemId: 2, Cost: 250000, Quantity: 1 }, { ItemId: 3, Cost: 0 }] })

  it('fills the form from the held request whatever the case of its member names, and posts on its own date', () => {
    const draft = logDraft(payload, '2025-03-01T00:00:00')
    expect(draft).not.toBeNull()
    expect(postLogBody(draft ?? ({} as never))).toEqual({
      date: '2025-02-28T00:00:00',
      transactorId: 19,
      remarks: 'Shop rent',
      receiptNo: 'RENT-2',
      expenseAccountId: 61,
      paymentAccountId: 21,
      paymentMode: 4,
      outletId: 1,
      items: [{ expenseId: 0, itemId: 2, cost: 250000, quantity: 1, stockId: null }],
    })
  })

  it('takes the run date when the request has none, and reads an object as well as text', () => {
    expect(logDraft({ remarks: 'x', items: [] }, '2025-03-01T00:00:00')?.date).toBe('2025-03-01')
  })

  it.each(['{broken', '[1]', '"text"', ''])('cannot read %j', (held) => {
    expect(logDraft(held, '2025-03-01')).toBeNull()
  })
})
