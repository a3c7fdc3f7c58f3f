import type { FakeService } from './fakeService.ts'
import { reorderRows } from './demoReports.ts'
import type { DemoStore } from './demoStock.ts'

// The demonstration's dashboard as its records give it: the day's sales, what
// they sold, its expenses, its outlet's low stock, the refunds not yet paid and
// the transfers and purchase orders not yet received, counted afresh at each request; what the
// demo keeps no record of counts 0.

const dayOf = (time: number): string => new Date(time).toDateString()

// What the dashboard counts from: the records, the reports' and the sales book.
type DemoDay = Pick<FakeService, 'screens' | 'reports' | 'sales'>

// The outlet the demonstration always uses.
const DemoOutletId = 1

function activities(service: DemoDay, stores: readonly DemoStore[]): Record<string, Record<string, unknown>[]> {
  const { screens } = service
  const paid = new Set(screens.refundPayments.map((payment) => Number(payment.refundId)))
  const storeName = (id: number) => stores.find((store) => store.id === id)?.name ?? ''
  return {
    'low-stock': reorderRows(service, stores)
      .filter((row) => row.outletId === DemoOutletId)
      .map(({ code, description, quantity, reorderLevel, unit, category, department }) => ({ code, description, quantity, reorderLevel, unit, category, department })),
    refunds: screens.refunds
      .filter((refund) => !paid.has(refund.refundId))
      .map((refund) => ({ refundId: refund.refundId, receiptNo: refund.receiptNo, enteredBy: refund.enteredBy, enteredOn: refund.date, status: refund.statusId === 0 ? 'Pending' : 'Authorized' })),
    transfers: screens.transfers.movements
      .filter((movement) => movement.statusId === 0)
      .map((movement) => ({ transferNo: movement.movementNo, destination: storeName(movement.toStoreId), date: movement.enteredOn, username: movement.staff, statusId: movement.statusId })),
    // Purchase orders placed (pending) and not yet received.
    receives: screens.purchasing.orders
      .filter((order) => order.statusId === 1)
      .map((order) => ({ orderNo: order.orderNo, outlet: order.outlet, enteredBy: order.enteredBy, enteredOn: order.enteredOn })),
  }
}

export function dayOverview(service: DemoDay, stores: readonly DemoStore[], now = Date.now()): Record<string, number> {
  const today = dayOf(now)
  const yesterday = dayOf(now - 86_400_000)
  const sales = service.sales.book.sales
  const todays = sales.filter((sale) => dayOf(sale.createdAt) === today)
  const lines = todays.flatMap((sale) => (Array.isArray(sale.request.items) ? sale.request.items : []) as { itemId?: unknown; quantity?: unknown }[])
  const expenses = service.reports.records['activity-expenses']?.(new URLSearchParams()) ?? []
  const pending = activities(service, stores)
  return {
    todayTransactions: todays.length,
    yesterdayTransactions: sales.filter((sale) => dayOf(sale.createdAt) === yesterday).length,
    todayExpenses: expenses.filter((row) => typeof row.date === 'string' && dayOf(Date.parse(`${row.date.slice(0, 10)}T00:00:00`)) === today).length,
    productsSoldToday: new Set(lines.map((line) => Number(line.itemId))).size,
    itemsSoldToday: lines.reduce((sum, line) => sum + (Number(line.quantity) || 0), 0),
    lowStockItems: pending['low-stock'].length,
    expiringProducts: 0,
    pendingRefunds: pending.refunds.length,
    pendingTransfers: pending.transfers.length,
    newPricesToday: 0,
    pendingReceives: pending.receives.length,
  }
}

// The dashboard's routes read `overview` and `activities` at each request.
export function computeDemoDashboard(service: DemoDay, stores: readonly DemoStore[]): void {
  Object.defineProperty(service.screens, 'overview', { get: () => dayOverview(service, stores), enumerable: true, configurable: true })
  Object.defineProperty(service.screens, 'activities', { get: () => activities(service, stores), enumerable: true, configurable: true })
}
