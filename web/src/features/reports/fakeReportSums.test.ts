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
  storeId: 1,
  outletName: 'Harbour',
  deviceName: 'Till 1',
  customerName: 'CASH CUSTOMER',
  lines: [{ stockId: 2, productId: 2, description: 'Golden Rice', quantity: 2, unitPrice: 250, percentDiscount: 0, unitCost: 180, category: 'Grocery', department: 'Food', manufacturer: 'Dangote' }],
  payments: [{ type: 0, amount: 300 }, { type: 2, amount: 200 }],
}

function reports() {
  const sold: TillSale[] = []
  const answer = mount(reportRoutes, reportFakeData(() => sold))
  const answered = (path: string, query: Record<string, string | string[]>) => {
    const search = new URLSearchParams()
    for (const [name, value] of Object.entries(query)) for (const element of [value].flat()) search.append(name, element)
    return answer({ method: 'GET', path, query: search, header: () => '', body: {} })
  }
  const ask = (path: string, query: Record<string, string | string[]>) =>
    (answered(path, query)?.body as { data: { items: Record<string, unknown>[] } & Record<string, unknown> }).data
  const group = (path: string, query: Record<string, string | string[]>, name: string) => ask(path, query).items.find((item) => item.group === name)
  return { sold, answered, ask, group }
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

  it('lists each payment of a sale in the payment details', () => {
    const { sold, ask } = reports()
    sold.push(sale)
    const listed = ask('/reports/payment-details', day(today)).items.filter((row) => row.receiptNo === 'R000001')
    expect(listed.map((row) => [row.paymentType, row.paidAmount, row.staff, row.outlet])).toEqual([
      ['Cash', 300, 'Ada Obi', 'Harbour'],
      ['Card', 200, 'Ada Obi', 'Harbour'],
    ])
    expect(ask('/reports/payment-details', day(yesterday)).items.filter((row) => row.receiptNo === 'R000001')).toEqual([])
  })

  it('sums an activity report over its rows of the period', () => {
    const { ask } = reports()
    const records = ask('/reports/activity/discounts-details', day(today)).items
    expect(ask('/reports/activity/discounts-page', day(today))).toMatchObject({ recordCount: records.length, discount: records.reduce((sum, row) => sum + Number(row.discount), 0) })
    expect(ask('/reports/activity/discounts-page', day(yesterday))).toMatchObject({ recordCount: 0, discount: 0 })
  })

  it.each([
    { name: 'whose every line has a known cost counts net sales less that cost as its profit', unitCost: 180, cost: 360, profit: 140 },
    { name: 'with a line of unknown cost adds no profit and no cost', unitCost: null, cost: undefined, profit: undefined },
  ])('a sale $name', ({ unitCost, cost, profit }) => {
    const { sold, ask, group } = reports()
    const before = group('/reports/sales-page', { ...day(today), groupBy: 'store' }, 'Front Store')
    sold.push({ ...sale, lines: sale.lines.map((line) => ({ ...line, unitCost })) })
    const row = ask('/reports/sales-details', day(today)).items.find((item) => item.receiptNo === 'R000001')
    expect(row).toMatchObject({ net: 500 })
    expect([row?.cost, row?.profit]).toEqual([cost, profit])
    expect(group('/reports/sales-page', { ...day(today), groupBy: 'store' }, 'Front Store')?.profit).toBe(Number(before?.profit) + (profit ?? 0))
  })
})

// The sale above: Front Store (store 1) of Harbour (outlet 1), by Ada Obi (staff 1) on Till 1 (device 11), a Sale (type 1) without discount.
describe('the fake reports\' filters', () => {
  it.each<{ name: string; query: Record<string, string | string[]>; field: string; kept: readonly string[]; listed: boolean }>([
    { name: 'its store', query: { storeIds: '1' }, field: 'store', kept: ['Front Store'], listed: true },
    { name: 'another store', query: { storeIds: '2' }, field: 'store', kept: ['Back Store'], listed: false },
    { name: 'either of two stores', query: { storeIds: ['2', '1'] }, field: 'store', kept: ['Front Store', 'Back Store'], listed: true },
    { name: 'the store a user is bound to', query: { storeId: '3' }, field: 'store', kept: ['Cold Room'], listed: false },
    { name: 'its outlet', query: { outletIds: '1' }, field: 'outlet', kept: ['Harbour'], listed: true },
    { name: 'another outlet', query: { outletIds: '2' }, field: 'outlet', kept: ['Main Street'], listed: false },
    { name: 'its cashier', query: { staffIds: '1' }, field: 'staff', kept: ['Ada Obi'], listed: true },
    { name: 'other staff', query: { staffIds: ['2', '3'] }, field: 'staff', kept: ['Tunde Bello', 'Mary Eze'], listed: false },
    { name: 'its device', query: { devices: '11' }, field: 'pointOfSale', kept: ['Till 1'], listed: true },
    { name: 'another device', query: { devices: '12' }, field: 'pointOfSale', kept: ['Till 2'], listed: false },
    { name: 'its transaction type', query: { typeIds: '1' }, field: 'type', kept: ['Sale'], listed: true },
    { name: 'refunds', query: { typeIds: '2' }, field: 'type', kept: ['Refund'], listed: false },
    { name: 'a transactor account it was not sold to', query: { transactorIds: '1' }, field: 'transactor', kept: ['Bisi Foods'], listed: false },
    { name: 'an id no list holds', query: { staffIds: '99' }, field: 'staff', kept: [], listed: false },
    { name: 'the drill-down into its outlet', query: { filterField: 'outlet', filterValue: 'Harbour' }, field: 'outlet', kept: ['Harbour'], listed: true },
    { name: 'the drill-down into another cashier', query: { filterField: 'staff', filterValue: 'Mary Eze' }, field: 'staff', kept: ['Mary Eze'], listed: false },
    { name: 'the drill-down into its device', query: { filterField: 'device', filterValue: 'Till 1' }, field: 'pointOfSale', kept: ['Till 1'], listed: true },
    { name: 'sales only', query: { txFilter: 'salesOnly' }, field: 'type', kept: ['Sale'], listed: true },
    { name: 'refunds only', query: { txFilter: 'refundOnly' }, field: 'type', kept: ['Refund'], listed: false },
  ])('$name: lists and counts only the rows that keep to it', ({ query, field, kept, listed }) => {
    const { sold, ask } = reports()
    sold.push(sale)
    for (const [details, summary] of [['/reports/transaction-details', '/reports/transactions-page'], ['/reports/sales-details', '/reports/sales-page']]) {
      const rows = ask(details, { ...day(today), ...query }).items
      expect(rows.every((row) => kept.includes(String(row[field])))).toBe(true)
      expect(rows.some((row) => row.receiptNo === 'R000001')).toBe(listed)
      const groups = ask(summary, { ...day(today), groupBy: 'store', ...query }).items
      expect(groups.reduce((sum, item) => sum + Number(item.count), 0)).toBe(rows.length)
      expect(groups.reduce((sum, item) => sum + Number(item.amount), 0)).toBe(rows.reduce((sum, row) => sum + Number(row.amount), 0))
    }
  })

  it('keeps "Discounted" only to rows with a discount, leaving out a sale at full price', () => {
    const { sold, ask } = reports()
    sold.push(sale, { ...sale, receiptNo: 'R000002', journalId: 1002, payments: [{ type: 0, amount: 450 }] })
    const receipts = ask('/reports/transaction-details', { ...day(today), discountedOnly: 'true' }).items.map((row) => row.receiptNo)
    expect(receipts).toContain('R000002')
    expect(receipts).not.toContain('R000001')
  })

  it('offers the names only the till\'s sales carry after the history\'s, and narrows to them by their id', () => {
    const { sold, ask } = reports()
    sold.push({ ...sale, cashierName: 'Demo Cashier', outletName: 'Demo Outlet', storeName: 'Main Store', deviceName: 'Front till' })
    const options = (kind: string) => (ask(`/reports/filter-options/${kind}`, {}) as unknown as { id: number; name: string }[]).map((option) => `${String(option.id)} ${option.name}`)
    expect(options('staff')).toEqual(['1 Ada Obi', '2 Tunde Bello', '3 Mary Eze', '4 Demo Cashier'])
    expect(options('outlets')).toEqual(['1 Harbour', '2 Main Street', '3 Demo Outlet'])
    expect(options('stores')).toEqual(['1 Front Store', '2 Back Store', '3 Cold Room', '4 Main Store'])
    expect(options('devices')).toEqual(['11 Till 1', '12 Till 2', '13 Front till'])
    for (const query of [{ staffIds: '4' }, { outletIds: '3' }, { storeIds: '4' }, { devices: '13' }] as Record<string, string>[]) {
      expect(ask('/reports/transaction-details', { ...day(today), ...query }).items.map((row) => row.receiptNo)).toEqual(['R000001'])
    }
  })

  it('lists each line of a sale in the sales details with its own figures, kept to the category, department and maker chosen', () => {
    const { sold, ask } = reports()
    const beans = { stockId: 7, productId: 7, description: 'Golden Beans', quantity: 1, unitPrice: 400, percentDiscount: 10, unitCost: 250, category: 'Beans', department: 'Household', manufacturer: 'Nestle' }
    sold.push({ ...sale, lines: [...sale.lines, beans], payments: [{ type: 0, amount: 860 }] })
    const options = (kind: string) => (ask(`/reports/filter-options/${kind}`, {}) as unknown as { id: number; name: string }[]).map((option) => `${String(option.id)} ${option.name}`)
    expect([options('categories'), options('departments'), options('manufacturers')]).toEqual([['1 Grocery', '2 Drinks', '3 Beans'], ['1 Food', '2 Household'], ['1 Dangote', '2 Nestle']])
    const lines = (query: Record<string, string>) =>
      ask('/reports/sales-details', { ...day(today), ...query }).items.filter((row) => row.receiptNo === 'R000001').map((row) => [row.productName, row.gross, row.discount, row.net, row.cost, row.profit])
    const rice = ['Golden Rice', 500, 0, 500, 360, 140]
    const beansRow = ['Golden Beans', 400, 40, 360, 250, 110]
    expect(lines({})).toEqual([rice, beansRow])
    expect(lines({ categoryIds: '3' })).toEqual([beansRow])
    expect(lines({ categoryIds: '1' })).toEqual([rice])
    expect(lines({ departmentIds: '2' })).toEqual([beansRow])
    expect(lines({ manufacturerIds: '1' })).toEqual([rice])
  })
})

describe('the fake payments and pre-sales summaries', () => {
  it.each([
    { type: 'Cash', typeId: 0, paid: 300 },
    { type: 'Card', typeId: 2, paid: 200 },
  ])('$type: one row of its payments, whose drill-down lists only them', ({ type, typeId, paid }) => {
    const { sold, ask, group } = reports()
    const before = group('/reports/payments-page', day(today), type)
    sold.push(sale)
    const after = group('/reports/payments-page', day(today), type)
    expect(after).toMatchObject({ groupValue: typeId, count: Number(before?.count) + 1, amount: Number(before?.amount) + paid, totalAmount: Number(before?.totalAmount) + 500 })
    const rows = ask('/reports/payment-details', { ...day(today), typeId: String(after?.groupValue) }).items
    expect(rows.every((row) => row.paymentType === type)).toBe(true)
    expect(rows.filter((row) => row.receiptNo === 'R000001').map((row) => row.paidAmount)).toEqual([paid])
    expect(rows.length).toBe(after?.count)
  })

  it('groups by payment type only, a credit sale adding its own group', () => {
    const { sold, ask } = reports()
    sold.push({ ...sale, payments: [{ type: 3, amount: 500 }] })
    expect(ask('/reports/payments-page', day(today)).items.map((item) => [item.group, item.groupValue])).toEqual([['Card', 2], ['Cash', 0], ['Credit', 3]])
  })

  it('groups the pre-sales by pre-seller, whose drill-down lists only theirs', () => {
    const { ask } = reports()
    const groups = ask('/reports/presales-page', day(today)).items
    expect(groups.map((item) => [item.group, item.groupValue])).toEqual([['Ada Obi', 1], ['Mary Eze', 3], ['Tunde Bello', 2]])
    const rows = ask('/reports/presale-details', { ...day(today), presellerId: '3' }).items
    expect(rows.length).toBe(groups[1].count)
    expect(rows.every((row) => row.staff === 'Mary Eze')).toBe(true)
  })
})

describe('the fake journal breakdown', () => {
  it('breaks a generated transaction down as its row shows it', () => {
    const { ask } = reports()
    const row = ask('/reports/transaction-details', {}).items[1]
    const breakdown = ask(`/reports/transaction-breakdown/${String(row.journalId)}`, {})
    expect(breakdown).toMatchObject({ date: row.date, receiptNo: row.receiptNo, amount: row.totalAmount, staff: row.staff, outlet: row.outlet, type: row.type })
    expect((breakdown.payments as { amount: number }[]).reduce((sum, payment) => sum + payment.amount, 0)).toBe(row.totalAmount)
  })

  it('finds no journal that no row holds', () => {
    const { answered } = reports()
    expect(answered('/reports/transaction-breakdown/999', {})?.status).toBe(404)
  })
})
