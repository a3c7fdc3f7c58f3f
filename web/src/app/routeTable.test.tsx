import { render, screen } from '@testing-library/react'
import { MemoryRouter, matchRoutes, Route, Routes } from 'react-router-dom'
import { describe, expect, it } from 'vitest'
import { PlaceholderPage } from '../shared/menu/PlaceholderPage.tsx'
import { MenuPlaceholder } from '../features/shell/MenuPlaceholder.tsx'
import { menuPlaceholderScreens, notFoundScreen } from '../features/shell/screens.ts'
import { transformMenuItems } from '../features/shell/menuTransform.ts'
import { homeEntries, searchEntries } from '../features/shell/homeEntries.ts'
import { Sections } from '../shared/menu/sections.ts'
import { DemoMenu } from '../../journeys/fakeService/demoMenu.ts'
import { mayOpen } from '../platform/routing/screenDeclaration.ts'
import { ManagerRoles } from '../../journeys/fakeService/demoBusiness.ts'
import { AppRoutes, Redirects } from './routeTable.ts'

const resolve = (path: string) => matchRoutes([...AppRoutes], path)?.at(-1)?.route
// The shell's pages as declared: each arrives with the shell's own chunk.
const MenuPlaceholderRoute = menuPlaceholderScreens[0]?.screen
const NotFoundRoute = notFoundScreen.screen

// The menu's addresses as the shell lists them: each reaches its own screen,
// or the placeholder on purpose while its screen is later work.
const Own = [
  '/operations/expenses/expenses',
  '/operations/expenses/manage',
  '/operations/expenses/pending',
  '/operations/expenses/categories',
  '/',
  '/administrative',
  '/reporting',
  '/notifications',
  '/support/maintenance',
  '/administrative/devices/managedevices',
  '/settings',
  '/settings/printers',
  '/sales/fulfilment/invoices/42',
  '/reporting/inventoryreport/stocksummary',
  '/reporting/salesreport/comparison',
  '/reporting/inventoryreport/stocksummary/valuation',
  '/sales/sales/pending',
  '/operations/clinic/consultations',
  '/operations/clinic/appointments',
  '/administrative/laboratory/labreferences',
  '/operations/laboratory/labtests',
  '/operations/laboratory/labresults',
  '/sales/sales/refund',
  '/administrative/approvals/pending',
  '/administrative/products/products/edit/7',
  '/sales/sales/index',
  '/operations/stocks/posting',
  '/operations/stocks/posting/refunds',
  '/administrative/stocks/inventorysetup',
  '/operations/stocks/incentives',
  '/administrative/productions/productformulas',
  '/operations/productions/productions',
  '/operations/attendance/manage',
  '/administrative/payroll/manage/attendance-groups',
  '/sales/brisklane/orders',
  '/operations/staff/logs',
  '/operations/staff/infractions',
  '/operations/staff/driverjobs',
  '/administrative/payroll/manage/banks',
  '/operations/staffloans/loans',
  '/administrative/brisklane/manage',
  '/operations/stocks/storetransfer',
  '/operations/stocks/storetransfer/requisitions',
  '/operations/stocks/outlettransfer/details/42',
  '/operations/sales/receivestocks',
  '/operations/clinic/patientrecord',
  '/administrative/integrations/manage',
  '/administrative/system/integration-tests',
  '/support/security-audit',
]

describe('the route table', () => {
  it.each(Own)('%s has a screen of its own', (path) => {
    expect([PlaceholderPage, MenuPlaceholderRoute, NotFoundRoute]).not.toContain(resolve(path)?.screen)
  })

  // The demonstration shows a new user what is built, and only that.
  it.each(Object.values(transformMenuItems(DemoMenu)).flat().map((entry) => [entry.url ?? '', entry.title]))('the demonstration menu\'s %s (%s) has a screen of its own', (url) => {
    expect([PlaceholderPage, MenuPlaceholderRoute, NotFoundRoute, undefined]).not.toContain(resolve(url)?.screen)
  })

  const demoUrls = Object.values(transformMenuItems(DemoMenu)).flat().map((entry) => entry.url ?? '')

  // A new manager finds every built area on the home pages, and may open it.
  it.each(Own.filter((path) => /^\/(administrative|operations|sales|reporting)\/[^/]+\/[^/]+$/.test(path) && path !== '/administrative/system/integration-tests'))(
    '%s is on the demonstration menu',
    (path) => {
      expect(demoUrls).toContain(path)
    },
  )

  it.each(demoUrls)('the demonstration manager may open %s', (url) => {
    const guard = resolve(url)?.guard
    if (guard === 'host') throw new Error(`${url} is for the support user only`)
    expect(guard === undefined || guard.roles.some((role) => ManagerRoles.includes(role))).toBe(true)
  })

  // Each area on the manager's home pages: its name typed there finds it, and it opens for him.
  const managersAreas = Sections.flatMap((section) => {
    const entries = homeEntries(section.id, { menu: transformMenuItems(DemoMenu), isHost: false, integrationTests: false, hasRole: (role) => ManagerRoles.includes(role), hasAccess: () => true })
    return entries.map((entry) => ({ section: section.id, entry, entries }))
  })
  it.each(managersAreas.map(({ section, entry, entries }) => [entry.title, section, entry, entries] as const))('the demonstration manager finds %s on the %s home page by its name and opens it', (title, _section, entry, entries) => {
    expect(searchEntries(entries, title).map((found) => found.id)).toContain(entry.id)
    const route = resolve(entry.url ?? '')
    expect([PlaceholderPage, MenuPlaceholderRoute, NotFoundRoute, undefined]).not.toContain(route?.screen)
    expect(route?.guard === undefined || (route.guard !== 'host' && route.guard.roles.some((role) => ManagerRoles.includes(role)))).toBe(true)
  })

  it('declares no placeholder: every path has its screen', () => {
    expect(AppRoutes.filter((route) => route.screen === PlaceholderPage).map((route) => route.path)).toEqual([])
  })

  it.each([
    { path: '/operations/staff/logs', guard: { roles: [30, 29] } },
    { path: '/operations/payroll/runs', guard: { roles: [47, 48, 123] } },
    { path: '/operations/attendance/shifts', guard: { roles: [263, 210, 132, 118] } },
    { path: '/administrative/properties/manageroomtypes', guard: { roles: [222] } },
    { path: '/sales/fulfilment/invoices', guard: { roles: [49, 16, 121] } },
    { path: '/support/maintenance', guard: 'host' },
    { path: '/support/security-audit', guard: 'host' },
    { path: '/administrative/integrations/manage', guard: { roles: [33] } },
    { path: '/administrative/system/integration-tests', guard: { roles: [33] } },
  ])('$path is guarded', ({ path, guard }) => {
    expect(resolve(path)?.guard).toEqual(guard)
  })

  it.each(['/administrative/stocks/unknown', '/sales/sales/indx'])('%s of the menu shape is left to the menu', (path) => {
    expect(resolve(path)?.screen).toBe(MenuPlaceholderRoute)
  })

  it.each(['/salse', '/sales/sales', '/a/b/c/d'])('%s leads to no screen', (path) => {
    expect(resolve(path)?.screen).toBe(NotFoundRoute)
  })

  it('redirects old addresses', () => {
    expect(Redirects.get('/operations/payroll/loans')).toBe('/operations/staffloans/loans')
    expect(Redirects.get('/sales/fulfilment/checking')).toBe('/sales/fulfilment/invoices?statuses=1')
    expect(Redirects.get('/operations/stocks/inventoryoperations')).toBe('/operations/stocks/posting')
    expect(Redirects.get('/operations/stocks/generatereorder')).toBe('/administrative/stocks/inventorysetup')
  })
})

describe('an address of the menu shape', () => {
  const show = (path: string) =>
    render(
      <MemoryRouter initialEntries={[path]}>
        <Routes>
          <Route path="/sales/:group/:key" element={<MenuPlaceholder />} />
        </Routes>
      </MemoryRouter>,
    )

  it('listed in the menu shows the placeholder', () => {
    localStorage.setItem('quillmar_menu_version', 'v15')
    localStorage.setItem(
      'quillmar_menu',
      JSON.stringify({
        administrative: [],
        operations: [],
        reporting: [],
        sales: [{ id: '1', title: 'Layaways', description: '', icon: 'menu', url: '/sales/sales/layaways', accessRequired: 'sales.view', isEnabled: true, sortOrder: 1 }],
      }),
    )
    show('/sales/sales/layaways')
    expect(screen.getByText('Feature Under Development')).toBeTruthy()
  })

  it('mistyped shows that there is no such page', () => {
    show('/sales/sales/layawyas')
    expect(screen.getByRole('heading', { name: 'Page not found' })).toBeTruthy()
    expect(screen.getByText('There is no page at /sales/sales/layawyas. Check the address, or go back to the dashboard.')).toBeTruthy()
  })
})

// Who may open each route: its role ids (any of them), "admin" for the user
// named admin, "host" for the support user; "its screen" for a route open to
// every signed-in user whose screen shows each user what they may see.
const Who = new Map<string, string>([
  ['/', 'its screen'],
  ['/administrative', 'its screen'],
  ['/operations', 'its screen'],
  ['/sales', 'its screen'],
  ['/reporting', 'its screen'],
  ['/notifications', 'its screen'],
  ['/support/maintenance', 'host'],
  ['/administrative/devices/managedevices', 'its screen'],
  ['/operations/accounts/transactoraccounts', 'its screen'],
  ['/operations/transactors/manage', 'its screen'],
  ['/operations/accounts/cashevacuation', 'its screen'],
  ['/operations/accounts/evacuation', 'its screen'],
  ['/operations/cashcontrol/evacuate', 'its screen'],
  ['/reporting/accounts/evacuation', 'its screen'],
  ['/administrative/accounts/operationalaccounts', 'its screen'],
  ['/administrative/accounts/bankaccounts', 'its screen'],
  ['/operations/accounts/operationalaccounts', 'its screen'],
  ['/operations/accounts/bankaccounts', 'its screen'],
  ['/operations/cashcontrol/bankpayments', 'its screen'],
  ['/operations/accounts/cheques', 'its screen'],
  ['/operations/accounts/posting', 'its screen'],
  ['/operations/accounts/incomeentry', 'its screen'],
  ['/operations/accounts/paymentjournals', 'its screen'],
  ['/operations/cashcontrol/reconciliation', 'its screen'],
  ['/operations/accounts/remittax', 'its screen'],
  ['/operations/accounts/externalloans', 'its screen'],
  ['/operations/accounts/assets', 'its screen'],
  ['/operations/assets/assets', 'its screen'],
  ['/administrative/assets/assetcategories', 'its screen'],
  ['/administrative/products/products/*', 'its screen'],
  ['/sales/receipts/reprint', 'its screen'],
  ['/sales/sales/index', 'its screen'],
  ['/sales/sales/wholesales', 'its screen'],
  ['/sales/sales/presales', 'its screen'],
  ['/sales/sales/generateinvoice', 'its screen'],
  ['/sales/sales/labsales', 'its screen'],
  ['/sales/sales/refund', '49'],
  ['/sales/sales/pending', 'its screen'],
  ['/administrative/approvals/pending', 'its screen'],
  ['/settings', 'its screen'],
  ['/settings/printers', 'its screen'],
  ['/settings/hotel', '33'],
  ['/settings/mcp', 'its screen'],
  ['/sales/fulfilment/invoices', '49 16 121'],
  ['/sales/fulfilment/invoices/:invoiceId', '49 16 121'],
  ['/reporting/inventoryreport/stocksummary', 'its screen'],
  ['/reporting/salesreport/comparison', 'its screen'],
  ['/reporting/inventoryreport/stocksummary/valuation', 'its screen'],
  ['/reporting/inventoryreport/stocksummary/reorder', 'its screen'],
  ['/reporting/inventoryreport/stocksummary/position', 'its screen'],
  ['/reporting/inventoryreport/stocksummary/transfers', 'its screen'],
  ['/reporting/transactionsreport/summary', 'its screen'],
  ['/reporting/salesreport/allsales', 'its screen'],
  ['/reporting/transactionsreport/discounts', 'its screen'],
  ['/reporting/transactionsreport/tax', 'its screen'],
  ['/reporting/transactionsreport/refunds', 'its screen'],
  ['/reporting/transactionsreport/bankdeposits', 'its screen'],
  ['/reporting/transactionsreport/expenses', 'its screen'],
  ['/reporting/transactionsreport/payments', 'its screen'],
  ['/reporting/salesreport/presales', 'its screen'],
  ['/reporting/accounts/ledgers', 'its screen'],
  ['/reporting/accounts/receivables-payables', 'its screen'],
  ['/reporting/accounts/statements', 'its screen'],
  ['/reporting/accounts/payroll', 'its screen'],
  ['/reporting/staff/reports', 'its screen'],
  ['/reporting/transactor/reports', 'its screen'],
  ['/reporting/inventory/reports', 'its screen'],
  ['/settings/mcp-sales-test', '33'],
  ['/operations/stocks/stocks/*', 'its screen'],
  ['/operations/stocks/batches', 'its screen'],
  ['/operations/stocks/updatecost', 'its screen'],
  ['/operations/stocks/updateexpiry', 'its screen'],
  ['/operations/stocks/marginerrors', 'its screen'],
  ['/operations/stocks/countstocks', 'its screen'],
  ['/administrative/stocks/inventorysetup', 'its screen'],
  ['/operations/stocks/incentives', 'its screen'],
  ['/operations/stocks/posting/*', 'its screen'],
  ['/operations/stocks/storetransfer/*', 'its screen'],
  ['/operations/stocks/outlettransfer/*', 'its screen'],
  ['/operations/sales/receivestocks/*', 'its screen'],
  ['/administrative/productions/productformulas', 'its screen'],
  ['/operations/productions/productions', 'its screen'],
  ['/administrative/staff/manage/*', '27 28 22 214 admin'],
  ['/operations/staff/logs', '30 29'],
  ['/operations/staff/infractions', '224'],
  ['/operations/staff/driverjobs', '219'],
  ['/operations/payroll/*', '47 48 123'],
  ['/operations/staffloans/loans', '44 45'],
  ['/administrative/payroll/manage/*', '46 42 257 43'],
  ['/operations/attendance/*', '263 210 132 118'],
  ['/operations/expenses/expenses', 'its screen'],
  ['/operations/expenses/manage', 'its screen'],
  ['/operations/expenses/pending', 'its screen'],
  ['/operations/expenses/categories', 'its screen'],
  ['/sales/sales/reservations', '194'],
  ['/administrative/properties/managerooms', '195 222'],
  ['/administrative/properties/manageroomtypes', '222'],
  ['/operations/hotelfrontdesk/housekeeping', '196'],
  ['/sales/hotelfrontdesk/kitchen', '217'],
  ['/operations/clinic/appointments', '136'],
  ['/operations/clinic/consultations', '135'],
  ['/operations/clinic/patientrecord', '134'],
  ['/administrative/laboratory/labreferences', '181'],
  ['/operations/laboratory/labtests', '180'],
  ['/operations/laboratory/labresults', '179'],
  ['/sales/brisklane/orders', '264'],
  ['/administrative/brisklane/manage', '33'],
  ['/administrative/integrations/manage', '33'],
  ['/administrative/system/integration-tests', '33'],
  ['/support/security-audit', 'host'],
  ['/mcp/internal', 'its screen'],
  ['/administrative/:group/:key', 'its screen'],
  ['/operations/:group/:key', 'its screen'],
  ['/sales/:group/:key', 'its screen'],
  ['/reporting/:group/:key', 'its screen'],
  ['*', 'its screen'],

])

const RoleSets: readonly { name: string; roles: readonly number[]; user?: string }[] = [
  { name: 'no role', roles: [] },
  ...[123, 47, 48, 22, 214, 27, 28, 29, 30, 33, 49, 16, 187, 250, 46, 42, 263, 194, 222, 196, 217, 134, 135, 136, 264].map((role) => ({ name: `role ${String(role)}`, roles: [role] })),
  { name: 'the admin user', roles: [], user: 'admin' },
  { name: 'the host user', roles: [], user: 'host' },
]

function expected(rule: string, set: (typeof RoleSets)[number]): boolean {
  if (rule === 'its screen') return true
  if (rule === 'host') return set.user === 'host'
  const words = rule.split(' ')
  return set.roles.some((role) => words.includes(String(role))) || (words.includes('admin') && set.user === 'admin')
}

describe('who may open each address', () => {
  it('names the rule of every route', () => {
    expect(AppRoutes.map((route) => route.path).filter((path) => !Who.has(path))).toEqual([])
  })

  it.each(AppRoutes.map((route) => ({ path: route.path, guard: route.guard })))('$path opens to whom its rule names', ({ path, guard }) => {
    const opens = RoleSets.filter((set) => mayOpen(guard, (role) => set.roles.includes(role), set.user ?? 'ada')).map((set) => set.name)
    expect(opens).toEqual(RoleSets.filter((set) => expected(Who.get(path) ?? '', set)).map((set) => set.name))
  })

  it.each([
    // The payroll page routes a run's details itself; its runs tab narrows them to 47 and 48.
    { address: '/operations/payroll/runs/5', rule: '47 48 123' },
    { address: '/operations/payroll/adjustments', rule: '47 48 123' },
    // The staff page routes its records' addresses itself; its tabs narrow each to the tab's rule.
    { address: '/administrative/staff/manage/details/21', rule: '27 28 22 214 admin' },
    { address: '/administrative/staff/manage/user-groups/3', rule: '27 28 22 214 admin' },
    { address: '/administrative/staff/manage/designations', rule: '27 28 22 214 admin' },
    { address: '/sales/fulfilment/invoices/42', rule: '49 16 121' },
  ])('a record\'s address $address opens to the rule of its tab: $rule', ({ address, rule }) => {
    expect(Who.get(resolve(address)?.path ?? '')).toBe(rule)
  })
})
