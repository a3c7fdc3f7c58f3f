import { demoStores, placeStores, shareDemoStock } from '../../../journeys/fakeService/demoStock.ts'
import { screenData, screenRoutes, type ScreenData } from '../../../journeys/fakeService/screenData.ts'
import { createSalesFake, type SalesFake } from '../../features/sales/fakeService/salesFake.ts'
import type { AskedRequest, FakeAnswer } from '../fakeRoute.ts'

// The demonstration business's records behind the fake's own routes, for the
// tests that drive it: its till with 12 products and its screens on one stock.

export type Ask = (method: string, path: string, body?: Record<string, unknown>, headers?: Record<string, string>) => FakeAnswer

export interface DemoRoutes {
  sales: SalesFake
  screens: ScreenData
  ask: Ask
}

export function demoRoutes(now: () => number): DemoRoutes {
  const sales = createSalesFake({ productCount: 12, now })
  const screens = screenData(() => sales.book.tillSales())
  placeStores(sales)
  shareDemoStock(screens, sales, demoStores(sales, (outletId) => (outletId === 1 ? 'Demo Outlet' : 'Harbour Road')))
  const routes = screenRoutes(screens)
  const ask: Ask = (method, path, body = {}, headers = {}) => {
    const [pathname, search = ''] = path.split('?')
    const till = sales.answer({ method, path: pathname, query: new URLSearchParams(search), body: JSON.stringify(body), headers })
    if (till?.kind === 'answer') return { status: till.status, body: till.body }
    const request: AskedRequest = { method, path: pathname, query: new URLSearchParams(search), header: (name) => headers[name.toLowerCase()] ?? '', body }
    const answer = routes.reduce<FakeAnswer | null>((found, route) => found ?? route(request), null)
    if (!answer) throw new Error(`No route answers ${method} ${path}`)
    return answer
  }
  return { sales, screens, ask }
}

export const data = (answer: FakeAnswer): unknown => (answer.body as { data: unknown }).data
