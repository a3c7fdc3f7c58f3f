import { describe, expect, it } from 'vitest'
import { deliveryStats, filteredOrders, pageOf } from './deliveryList.ts'
import { deliveryCsv, deliveryCsvName } from './deliveryExport.ts'
import { shownStatus, statusesFor } from './deliveryStatus.ts'
import { storefrontData } from './fakeRoutes.ts'
import { idleText, nextSort, sortedCarts } from './openCartList.ts'
import { allOrdersHtml } from './orderPrints.ts'
import { DeliveryOrder, type OpenCart } from './orderDeskService.ts'
import { customPeriod, presetPeriod } from './periods.ts'
import { deliveryDetailText, paymentText } from './orderTexts.ts'

const orders = storefrontData().storefront.deliveryOrders.map((order) => DeliveryOrder.parse(order))

// A reader of the file as a spreadsheet reads it: quoted cells may hold commas and doubled quotes.
function cells(line: string): string[] {
  const out: string[] = []
  let cell = ''
  let quoted = false
  for (let at = 0; at < line.length; at += 1) {
    const character = line[at]
    if (quoted && character === '"' && line[at + 1] === '"') { cell += '"'; at += 1 }
    else if (character === '"') quoted = !quoted
    else if (character === ',' && !quoted) { out.push(cell); cell = '' }
    else cell += character
  }
  return [...out, cell]
}

describe('the delivery status buttons', () => {
  it.each([
    ['Pickup', ['Pending', 'Confirmed', 'Processing', 'Completed', 'Cancelled']],
    ['Doorstep', ['Pending', 'Confirmed', 'Processing', 'Dispatched', 'Completed', 'Cancelled']],
    ['Park', ['Pending', 'Confirmed', 'Processing', 'Dispatched', 'Completed', 'Cancelled']],
    ['Courier', ['Pending', 'Confirmed', 'Processing', 'Dispatched', 'Completed', 'Cancelled']],
  ])('a %s order offers %j', (type, statuses) => {
    expect(statusesFor(type)).toEqual(statuses)
  })

  it('shows a status of none of the six as Pending', () => {
    expect(shownStatus('Awaiting Courier')).toBe('Pending')
    expect(shownStatus('Dispatched')).toBe('Dispatched')
  })
})

describe('periods on the UTC calendar', () => {
  // 00:30 UTC on 1 March is still 28 February west of Greenwich.
  const now = Date.UTC(2026, 2, 1, 0, 30)

  it.each([
    [7, '2026-02-22'],
    [30, '2026-01-30'],
    [90, '2025-12-01'],
  ] as const)('%s days run from %s to 2026-03-01', (days, from) => {
    expect(presetPeriod(days, now)).toEqual({ days, from, to: '2026-03-01' })
  })

  it('keeps a custom from not after to, and to not after today', () => {
    const start = presetPeriod(30, now)
    expect(customPeriod(start, { to: '2026-04-10' }, now)).toEqual({ days: null, from: '2026-01-30', to: '2026-03-01' })
    expect(customPeriod(start, { from: '2026-03-05' }, now)).toEqual({ days: null, from: '2026-03-01', to: '2026-03-01' })
  })

  it('counts today’s orders by the UTC date and the active ones', () => {
    const at = (createdAt: string, status: string) => ({ ...orders[0], createdAt, status, orderAmount: 100 })
    const stats = deliveryStats([at('2026-03-01T00:10:00Z', 'Pending'), at('2026-02-28T23:50:00Z', 'Processing'), at('2026-03-01T00:20:00Z', 'Completed')], 3, now)
    expect(stats).toEqual({ total: 3, today: 2, active: 2, revenue: 300, average: 100 })
    expect(deliveryStats([], 0, now).average).toBe(0)
  })
})

describe('idle times of open carts', () => {
  it.each([
    [null, '—'],
    [0, '0m'],
    [59, '59m'],
    [60, '1h 0m'],
    [1439, '23h 59m'],
    [1500, '1d 1h'],
    [2 * 1440 + 185, '2d 3h'],
  ])('%s minutes read %s', (minutes, text) => {
    expect(idleText(minutes)).toBe(text)
  })

  it('sorts by the most recent activity first, reverses the sorted column and sorts names ascending', () => {
    const carts = storefrontData().storefront.openCarts as unknown as OpenCart[]
    expect(sortedCarts(carts, { column: 'idle', ascending: true }).map((cart) => cart.cartId)).toEqual(['C-1', 'C-2'])
    expect(nextSort({ column: 'idle', ascending: true }, 'idle')).toEqual({ column: 'idle', ascending: false })
    expect(nextSort({ column: 'idle', ascending: true }, 'outlet')).toEqual({ column: 'outlet', ascending: true })
    expect(nextSort({ column: 'outlet', ascending: true }, 'value')).toEqual({ column: 'value', ascending: false })
  })
})

describe('the delivery-order export', () => {
  it('reads back as 13 columns with a quoted name and a phone with a comma', () => {
    const [header, ...lines] = deliveryCsv(orders).split('\n')
    expect(cells(header)).toEqual(['Journal ID', 'Receipt No', 'Outlet', 'Delivery Type', 'Status', 'Customer', 'Phone', 'Pickup Code', 'Address', 'Delivery Fee', 'Discount', 'Order Amount', 'Date'])
    for (const line of lines) expect(cells(line)).toHaveLength(13)
    const doorstep = cells(lines[1])
    expect(doorstep.slice(5, 7)).toEqual(['Tunde "TJ" Bello', '0803, ext 2'])
    expect(lines[1]).toContain('"Tunde ""TJ"" Bello"')
    expect(doorstep[12]).toBe(orders[1].createdAt.slice(0, 10))
  })

  it('gives an order without a customer an empty customer cell and the region for an address', () => {
    const park = cells(deliveryCsv(orders).split('\n')[3])
    expect(park[5]).toBe('')
    expect(park[8]).toBe('Lagos')
    expect(deliveryCsvName({ from: '2026-02-01', to: '2026-03-02' })).toBe('delivery-orders-2026-02-01-to-2026-03-02.csv')
  })

  it('gives a figure the service did not send an empty cell, not 0', () => {
    const [first] = storefrontData().storefront.deliveryOrders
    const order = DeliveryOrder.parse({ ...first, journalId: null, deliveryFee: undefined, discountAmount: '', orderAmount: 5200 })
    expect(cells(deliveryCsv([order]).split('\n')[1]).slice(9, 12)).toEqual(['', '', '5200'])
    expect(cells(deliveryCsv([order]).split('\n')[1])[0]).toBe('')
    expect(order.deliveryFee).toBe(0)
  })
})

describe('the delivery-order list', () => {
  it('searches the journal id, receipt, customer, phone and pickup code, case-insensitively', () => {
    const found = (search: string) => filteredOrders(orders, { search, type: 'All', status: 'All Status' }).map((order) => order.docRef)
    expect(found('9102')).toEqual(['DO-2'])
    expect(found('pk-48')).toEqual(['DO-1'])
    expect(found('tunde')).toEqual(['DO-2'])
    expect(filteredOrders(orders, { search: '', type: 'All', status: 'Pending' }).map((order) => order.docRef)).toEqual(['DO-1', 'DO-3'])
  })

  it('pages the rows and says which it shows', () => {
    const rows = Array.from({ length: 24 }, (_, index) => index)
    expect(pageOf(rows, 3, 10)).toMatchObject({ rows: [20, 21, 22, 23], page: 3, pages: 3, range: '21–24 of 24' })
    expect(pageOf([], 1, 10)).toMatchObject({ pages: 1, range: 'No results' })
  })

  it.each([
    [0, 'Code: PK-4821'],
    [1, '12 Admiralty Way'],
    [2, 'Ojota Park, Lagos'],
  ])('order %s is delivered as %s', (index, text) => {
    expect(deliveryDetailText(orders[index])).toBe(text)
  })

  it.each([['Bank', 'Bank Transfer'], ['Web', 'Card / Online (Paystack)'], ['Cash', 'Cash'], ['POS', 'POS'], ['', '—']])('payment %j reads %s', (method, text) => {
    expect(paymentText(method)).toBe(text)
  })

  it('prints every order in one document, with order texts escaped and the totals', () => {
    const html = allOrdersHtml([{ ...orders[1], customerName: '<b>Tunde</b> & \'Co\'' }, orders[0]], '01 Mar 2026, 10:00')
    expect(html).toContain('Printed: 01 Mar 2026, 10:00 · 2 orders')
    expect(html).toContain('&lt;b&gt;Tunde&lt;/b&gt; &amp; &#39;Co&#39;')
    expect(html).toContain('TOTAL — 2 orders')
    expect(html).toContain('-₦500.00')
    expect(allOrdersHtml([orders[0]], 'now')).toContain('TOTAL — 1 order<')
  })
})
