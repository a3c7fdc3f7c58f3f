import { render, screen } from '@testing-library/react'
import { MemoryRouter, matchRoutes, Route, Routes } from 'react-router-dom'
import { describe, expect, it } from 'vitest'
import { PlaceholderPage } from '../shared/menu/PlaceholderPage.tsx'
import { MenuPlaceholder } from '../features/shell/MenuPlaceholder.tsx'
import { menuPlaceholderScreens, notFoundScreen } from '../features/shell/screens.ts'
import { transformMenuItems } from '../features/shell/menuTransform.ts'
import { DemoMenu } from '../../journeys/fakeService/demoMenu.ts'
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
