import type { FakeService } from './fakeService.ts'

// The demonstration's dashboard as its records give it: the day's sales, what
// they sold and the refunds waiting, counted afresh at each request; what the
// demo keeps no record of counts 0.

const dayOf = (time: number): string => new Date(time).toDateString()

export function dayOverview(service: FakeService, now = Date.now()): Record<string, number> {
  const today = dayOf(now)
  const yesterday = dayOf(now - 86_400_000)
  const sales = service.sales.book.sales
  const todays = sales.filter((sale) => dayOf(sale.createdAt) === today)
  const lines = todays.flatMap((sale) => (Array.isArray(sale.request.items) ? sale.request.items : []) as { itemId?: unknown; quantity?: unknown }[])
  return {
    todayTransactions: todays.length,
    yesterdayTransactions: sales.filter((sale) => dayOf(sale.createdAt) === yesterday).length,
    todayExpenses: 0,
    productsSoldToday: new Set(lines.map((line) => Number(line.itemId))).size,
    itemsSoldToday: lines.reduce((sum, line) => sum + (Number(line.quantity) || 0), 0),
    lowStockItems: 0,
    expiringProducts: 0,
    pendingRefunds: service.screens.refunds.filter((refund) => refund.statusId === 0).length,
    pendingTransfers: 0,
    newPricesToday: 0,
    pendingReceives: 0,
  }
}

// The dashboard's routes read `overview` and `activities` at each request.
export function computeDemoDashboard(service: FakeService): void {
  Object.defineProperty(service.screens, 'overview', { get: () => dayOverview(service), enumerable: true, configurable: true })
  service.screens.activities = {}
}
