import { describe, expect, it } from 'vitest'
import { balanceOf, mayRecordPayment, paymentState } from './paymentState.ts'
import { Supply } from './supplyService.ts'

const now = new Date(2026, 11, 16, 10, 0)
const supply = (fields: Record<string, unknown>) => Supply.parse({ JournalId: 1, Amount: 1000, Cash: 0, ...fields })
const day = (date: string) => date.slice(0, 10)

describe('a purchase payment state', () => {
  it.each([
    ['fully paid', { PaymentStatus: 1 }, 'Fully Paid', ''],
    ['partial, due yesterday and ready: overdue wins', { PaymentStatus: 3, DueDate: '2026-12-15T23:00:00', ReadyForPayment: true }, 'Overdue', 'Due 2026-12-15'],
    ['partial, due today', { PaymentStatus: 3, DueDate: '2026-12-16T00:00:00' }, 'Partially Paid', 'Due 2026-12-16'],
    ['unpaid and ready', { PaymentStatus: 4, ReadyForPayment: true }, 'Ready for payment', ''],
    ['sale or return, 35% of 80% sold', { PaymentStatus: 4, IsSOR: true, SORThresholdPercent: 80, PercentSold: 35, DueDate: '2026-01-01' }, 'SOR 80%', '35% sold / 80% expected'],
    ['unpaid, no due date', { PaymentStatus: 4 }, 'Unpaid', ''],
  ])('%s', (_name, fields, label, note) => {
    expect(paymentState(supply(fields), now, day)).toMatchObject({ label, note })
  })

  it.each([{ PaymentStatus: 0 }, { PaymentStatus: 2 }, {}])('has none for status %j', (fields) => {
    expect(paymentState(supply(fields), now, day)).toBeNull()
  })
})

describe('the balance of a purchase', () => {
  it.each([
    ['the payment record first', { PaymentAmount: 800, PaymentPaid: 300 }, 500],
    ['the invoice when the record is empty', { PaymentAmount: '', PaymentPaid: null, Cash: 250 }, 750],
    ['never below nothing', { Cash: 1200 }, 0],
  ])('reads %s', (_name, fields, balance) => {
    expect(balanceOf(supply(fields))).toBe(balance)
  })

  it.each([
    [{ PaymentStatus: 3 }, true],
    [{ PaymentStatus: 4 }, true],
    [{ PaymentStatus: 1 }, false],
    [{ PaymentStatus: 4, Cash: 1000 }, false],
  ])('offers a payment for %j: %s', (fields, offered) => {
    expect(mayRecordPayment(supply(fields))).toBe(offered)
  })
})
