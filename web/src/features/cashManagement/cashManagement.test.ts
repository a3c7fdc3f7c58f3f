import { describe, expect, it } from 'vitest'
import { accountTotals } from './cashFigures.ts'
import { amountSummary, isUnassigned, matchesFilters, readPendingSale } from './serverPendingSales.ts'

const sale = (fields: Record<string, unknown>) => readPendingSale({ id: 'x', capturedAt: '2026-12-16T10:00:00', capturedById: 31, storeId: 1, ...fields })

describe('server-held pending sales', () => {
  it.each([
    { amounts: [100, '', 'abc'], summary: { count: 3, amount: 100, unknown: 2 } },
    { amounts: [undefined, null], summary: { count: 2, amount: 0, unknown: 2 } },
    { amounts: [12.5, '7.5'], summary: { count: 2, amount: 20, unknown: 0 } },
    { amounts: [], summary: { count: 0, amount: 0, unknown: 0 } },
  ])('amounts $amounts sum to $summary', ({ amounts, summary }) => {
    expect(amountSummary(amounts.map((amount) => sale({ amount })))).toEqual(summary)
  })

  it('matches the capture date, cashier and outlet, and finds the sales that cannot be assigned', () => {
    const filters = { date: '2026-12-16', staffId: 31, outletId: 1 }
    expect(matchesFilters(sale({}), filters)).toBe(true)
    expect(matchesFilters(sale({ capturedAt: '2026-12-15T23:59:00' }), filters)).toBe(false)
    expect(matchesFilters(sale({ capturedById: 32 }), filters)).toBe(false)
    expect(matchesFilters(sale({ storeId: 2 }), { ...filters, staffId: null })).toBe(false)
    expect([sale({}), sale({ capturedById: null }), sale({ capturedAt: null }), sale({ storeId: null })].map(isUnassigned)).toEqual([false, true, true, true])
  })

  // The same placing as the pending-sales screen that "Review unassigned sales" opens.
  it.each([
    ['a capture day that does not exist', { capturedAt: '2024-02-30T10:00:00' }],
    ['a capture time that is no date', { capturedAt: 'yesterday' }],
    ['cashier 0', { capturedById: 0 }],
    ['a fractional cashier id', { capturedById: 1.5 }],
    ['outlet -1', { storeId: -1 }],
  ])('%s cannot be assigned', (_case, fields) => {
    expect(isUnassigned(sale(fields))).toBe(true)
  })

  it('takes ids given as text', () => {
    expect(matchesFilters(sale({ capturedById: '31', storeId: '1' }), { date: '2026-12-16', staffId: 31, outletId: 1 })).toBe(true)
  })
})

describe('account breakdown', () => {
  it('sums per account, leaves out empty accounts and puts the largest net first', () => {
    const row = (accountId: number, inflow: number, outflow: number) => ({ accountId, account: `A${String(accountId)}`, typeId: 1, type: 'Sales', outletId: 1, outlet: 'Main', staffId: 1, staffName: '', enteredBy: '', inflow, outflow, netMovement: inflow - outflow })
    const totals = accountTotals([row(1, 100, 0), row(2, 0, 500), row(1, 50, 0), row(3, 0, 0)])
    expect(totals.map((total) => [total.accountId, total.net])).toEqual([
      [2, -500],
      [1, 150],
    ])
  })
})
