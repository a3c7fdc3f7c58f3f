import { startEmptyDay } from '../../../journeys/fakeService/demoBusiness.ts'
import { computeDemoDashboard } from '../../../journeys/fakeService/demoDashboard.ts'
import { shareDemoPeople } from '../../../journeys/fakeService/demoPeople.ts'
import { shareDemoReports } from '../../../journeys/fakeService/demoReports.ts'
import { demoStores, placeStores, shareDemoStock } from '../../../journeys/fakeService/demoStock.ts'
import { reportFakeData, reportRoutes, type ReportFakeData } from '../../features/reports/fakeRoutes.ts'
import { nameUsers, screenData, screenRoutes, type ScreenData } from '../../../journeys/fakeService/screenData.ts'
import { createSalesFake, type SalesFake } from '../../features/sales/fakeService/salesFake.ts'
import { mount, type AskedRequest, type FakeAnswer } from '../fakeRoute.ts'

// The demonstration business's records behind the fake's own routes, for the
// tests that drive it: its till with 12 products (or as many as asked), its screens on one stock,
// its reports and dashboard computed from them.

export type Ask = (method: string, path: string, body?: Record<string, unknown>, headers?: Record<string, string>) => FakeAnswer

export interface DemoRoutes {
  sales: SalesFake
  screens: ScreenData
  reports: ReportFakeData
  ask: Ask
}

export function demoRoutes(now: () => number, productCount = 12): DemoRoutes {
  const sales = createSalesFake({ productCount, now })
  const screens = screenData(() => sales.book.tillSales())
  placeStores(sales)
  const outlets = [{ id: 1, name: 'Demo Outlet' }, { id: 2, name: 'Harbour Road' }]
  const stores = demoStores(sales, (outletId) => outlets.find((outlet) => outlet.id === outletId)?.name ?? '')
  shareDemoStock(screens, sales, stores)
  startEmptyDay({ screens, sales })
  // The business knows its manager by name; any other user by their user name.
  const userNames = (username: string) => (username === 'manager' ? 'Demo Manager' : null)
  nameUsers(screens, userNames)
  const reports = reportFakeData(() => sales.book.tillSales())
  shareDemoReports({ screens, reports }, stores)
  shareDemoPeople(screens, reports, outlets)
  computeDemoDashboard({ screens, reports, sales }, stores)
  // The reports' routes first, as the service mounts them.
  const routes = [mount(reportRoutes, reports), ...screenRoutes(screens)]
  const ask: Ask = (method, path, body = {}, headers = {}) => {
    const [pathname, search = ''] = path.split('?')
    const till = sales.answer({ method, path: pathname, query: new URLSearchParams(search), body: JSON.stringify(body), headers })
    if (till?.kind === 'answer') return { status: till.status, body: till.body }
    const request: AskedRequest = { method, path: pathname, query: new URLSearchParams(search), header: (name) => headers[name.toLowerCase()] ?? '', body }
    const answer = routes.reduce<FakeAnswer | null>((found, route) => found ?? route(request), null)
    if (!answer) throw new Error(`No route answers ${method} ${path}`)
    return answer
  }
  return { sales, screens, reports, ask }
}

export const data = (answer: FakeAnswer): unknown => (answer.body as { data: unknown }).data
