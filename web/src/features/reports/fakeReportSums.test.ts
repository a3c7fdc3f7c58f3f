import { describe, expect, it } from 'vitest'
import { mount } from '../../test/fakeRoute.ts'
import type { TillSale } from '../../test/tillSales.ts'
import { inPeriod } from './fakeReportSums.ts'
import { reportFakeData, reportRoutes } from './fakeRoutes.ts'

describe('the fake reports\' period', () => {
  const lateOnTheDay = { date: '2026-12-17T23:59:30' }
  it.each<{ name: string; query: Record<string, string>; counted: boolean }>([
    { name: 'a date as the end is the whole day', query: { to: '2026-12-17' }, counted: true },
    { name: 'an end to the minute takes that minute\'s seconds', query: { to: '2026-12-17T23:59' }, counted: true },
    { name: 'an end to the second stops at that second', query: { to: '2026-12-17T23:59:00' }, counted: false },
    { name: 'a start at the row\'s time takes it', query: { from: '2026-12-17T23:59:30' }, counted: true },
    { name: 'a start on the next day leaves it out', query: { from: '2026-12-18' }, counted: false },
    { name: 'no period takes it', query: {}, counted: true },
    { name: 'an unreadable bound does not narrow', query: { from: 'yesterday' }, counted: true },
  ])('$name', ({ query, counted }) => {
    expect(inPeriod(new URLSearchParams(query))(lateOnTheDay)).toBe(counted)
  })

  it('keeps an undated row in any period', () => {
    expect(inPeriod(new URLSearchParams({ from: '2026-12-18', to: '2026-12-18' }))({ description: 'Rice' })).toBe(true)
  })
})

const pad = (value: number) => String(value).padStart(2, '0')
const dayOf = (date: Date) => `${String(date.getFullYear())}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`
const today = dayOf(new Date())
const yesterday = dayOf(new Date(Date.now() - 86_400_000))

// Sold now at the Front Store of Harbour by Ada Obi: 300 in cash and 200 by card.
const sale: TillSale = {
  receiptNo: 'R000001',
  journalId: 1001,
  date: new Date().toISOString(),
  cashierName: 'Ada Obi',
  storeName: 'Front Store',
  outletName: 'Harbour',
  deviceName: 'Till 1',
  customerName: 'CASH CUSTOMER',
  lines: [{ stockId: 2, productId: 2, description: 'Golden Rice', quantity: 2, unitPrice: 250, percentDiscount: 0 }],
  payments: [{ type: 0, amount: 300 }, { type: 2, amount: 200 }],
}

function reports() {
  const sold: TillSale[] = []
  const answer = mount(reportRoutes, reportFakeData(() => sold))
  const ask = (path: string, query: Record<string, string>) => {
    const answered = answer({ method: 'GET', path, query: new URLSearchParams(query), header: () => '', body: {} })
    return (answered?.body as { data: { items: Record<string, unknown>[] } & Record<string, unknown> }).data
  }
  const group = (path: string, query: Record<string, string>, name: string) => ask(path, query).items.find((item) => item.group === name)
  return { sold, ask, group }
}

const day = (date: string) => ({ from: `${date}T00:00:00`, to: `${date}T23:59:59` })

describe('the fake reports\' summaries of the till\'s sales', () => {
  it.each([
    { groupBy: 'store', name: 'Front Store' },
    { groupBy: 'outlet', name: 'Harbour' },
    { groupBy: 'staff', name: 'Ada Obi' },
  ])('a sale today adds its count, amount and payments to its $groupBy in today\'s transactions, not yesterday\'s', ({ groupBy, name }) => {
    const { sold, group } = reports()
    const before = group('/reports/transactions-page', { ...day(today), groupBy }, name)
    const yesterdayBefore = group('/reports/transactions-page', { ...day(yesterday), groupBy }, name)
    sold.push(sale)
    const after = group('/reports/transactions-page', { ...day(today), groupBy }, name)
    expect(before).toBeDefined()
    expect(after).toMatchObject({
      count: Number(before?.count) + 1,
      amount: Number(before?.amount) + 500,
      totalAmount: Number(before?.totalAmount) + 500,
      cashAmount: Number(before?.cashAmount) + 300,
      cardAmount: Number(before?.cardAmount) + 200,
      bankAmount: before?.bankAmount,
      creditAmount: before?.creditAmount,
    })
    expect(group('/reports/transactions-page', { ...day(yesterday), groupBy }, name)).toEqual(yesterdayBefore)
  })

  it('a sale adds its lines, quantity and net to its store in the sales summary', () => {
    const { sold, group } = reports()
    const before = group('/reports/sales-page', { ...day(today), groupBy: 'store' }, 'Front Store')
    sold.push(sale)
    expect(group('/reports/sales-page', { ...day(today), groupBy: 'store' }, 'Front Store')).toMatchObject({
      count: Number(before?.count) + 1,
      itemCount: Number(before?.itemCount) + 1,
      quantity: Number(before?.quantity) + 2,
      gross: Number(before?.gross) + 500,
      net: Number(before?.net) + 500,
    })
  })

  it('lists each payment of a sale in the payment details and counts the sale\'s value once in its summary', () => {
    const { sold, ask, group } = reports()
    const before = group('/reports/payments-page', day(today), 'Front Store')
    sold.push(sale)
    const listed = ask('/reports/payment-details', day(today)).items.filter((row) => row.receiptNo === 'R000001')
    expect(listed.map((row) => [row.paymentType, row.paidAmount, row.staff, row.outlet])).toEqual([
      ['Cash', 300, 'Ada Obi', 'Harbour'],
      ['Card', 200, 'Ada Obi', 'Harbour'],
    ])
    expect(ask('/reports/payment-details', day(yesterday)).items.filter((row) => row.receiptNo === 'R000001')).toEqual([])
    expect(group('/reports/payments-page', day(today), 'Front Store')).toMatchObject({
      count: Number(before?.count) + 2,
      amount: Number(before?.amount) + 500,
      totalAmount: Number(before?.totalAmount) + 500,
    })
  })

  it('sums an activity report over its rows of the period', () => {
    const { ask } = reports()
    const records = ask('/reports/activity/discounts-details', day(today)).items
    expect(ask('/reports/activity/discounts-page', day(today))).toMatchObject({ recordCount: records.length, discount: records.reduce((sum, row) => sum + Number(row.discount), 0) })
    expect(ask('/reports/activity/discounts-page', day(yesterday))).toMatchObject({ recordCount: 0, discount: 0 })
  })
})
