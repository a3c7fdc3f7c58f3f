import type { ComponentType } from 'react'
import { HomePage } from '../features/shell/HomePage.tsx'
import { NotificationsPage } from '../features/shell/NotificationsPage.tsx'
import { PlaceholderPage } from '../features/shell/PlaceholderPage.tsx'
import { reportScreens } from '../features/reports/screens.tsx'
import { DashboardRoute, DevicesRoute, HostSupportRoute } from './platformScreenRoutes.tsx'

// A route's guard: any of the role ids, or the support user "host".
export type Guard = { roles: readonly number[] } | 'host'

export interface AppRoute {
  path: string
  screen: ComponentType
  guard?: Guard
}

// Screens of later work show the placeholder until they exist.
const Later = PlaceholderPage
const roles = (...ids: number[]): Guard => ({ roles: ids })
const each = (paths: readonly string[], screen: ComponentType, guard?: Guard): AppRoute[] => paths.map((path) => ({ path, screen, guard }))

export const AppRoutes: readonly AppRoute[] = [
  // Shell and support
  { path: '/', screen: DashboardRoute },
  ...each(['/administrative', '/operations', '/sales', '/reporting'], HomePage),
  { path: '/notifications', screen: NotificationsPage },
  { path: '/support/security-audit', screen: Later, guard: 'host' },
  { path: '/support/maintenance', screen: HostSupportRoute, guard: 'host' },
  { path: '/administrative/devices/managedevices', screen: DevicesRoute },
  // Settings and assistant
  { path: '/settings', screen: Later },
  { path: '/settings/hotel', screen: Later, guard: roles(33) },
  { path: '/settings/mcp', screen: Later },
  { path: '/settings/mcp-sales-test', screen: Later, guard: roles(33) },
  { path: '/mcp/internal', screen: Later },
  // Selling
  ...each(['/sales/sales/index', '/sales/sales/wholesales', '/sales/sales/presales', '/sales/sales/generateinvoice', '/sales/sales/labsales'], Later),
  ...each(['/sales/fulfilment/invoices', '/sales/fulfilment/invoices/:invoiceId'], Later, roles(49, 16, 121)),
  { path: '/sales/sales/pending', screen: Later },
  { path: '/sales/sales/refund', screen: Later, guard: roles(49) },
  { path: '/sales/brisklane/orders', screen: Later, guard: roles(264) },
  { path: '/administrative/approvals/pending', screen: Later },
  // Accounts and money
  ...each(
    [
      '/operations/accounts/transactoraccounts',
      '/operations/transactors/manage',
      '/administrative/accounts/operationalaccounts',
      '/administrative/accounts/bankaccounts',
      '/operations/accounts/operationalaccounts',
      '/operations/accounts/bankaccounts',
      '/operations/cashcontrol/bankpayments',
      '/operations/accounts/cheques',
      '/operations/accounts/posting',
      '/operations/accounts/incomeentry',
      '/operations/accounts/paymentjournals',
      '/operations/cashcontrol/reconciliation',
      '/operations/accounts/remittax',
      '/operations/accounts/externalloans',
      '/operations/accounts/assets',
      '/operations/assets/assets',
      '/administrative/assets/assetcategories',
      '/operations/accounts/cashevacuation',
      '/operations/accounts/evacuation',
      '/operations/cashcontrol/evacuate',
    ],
    Later,
  ),
  // Catalogue and stock
  ...each(
    [
      '/administrative/products/products/*',
      '/operations/stocks/posting/*',
      '/operations/stocks/storetransfer/*',
      '/operations/stocks/outlettransfer/*',
      '/operations/sales/receivestocks',
      '/operations/stocks/stocks/*',
      '/operations/stocks/batches',
      '/operations/stocks/updatecost',
      '/operations/stocks/updateexpiry',
      '/operations/stocks/marginerrors',
      '/operations/stocks/countstocks',
      '/operations/stocks/inventoryoperations',
      '/administrative/stocks/inventorysetup',
      '/operations/stocks/incentives',
      '/administrative/productions/productformulas',
      '/operations/productions/productions',
    ],
    Later,
  ),
  // Staff and payroll
  { path: '/administrative/staff/manage/*', screen: Later },
  { path: '/operations/staff/logs', screen: Later, guard: roles(30, 29) },
  { path: '/operations/staff/infractions', screen: Later, guard: roles(224) },
  { path: '/operations/staff/driverjobs', screen: Later, guard: roles(219) },
  { path: '/operations/attendance/*', screen: Later, guard: roles(263, 210, 132, 118) },
  { path: '/operations/payroll/*', screen: Later, guard: roles(47, 48, 123) },
  { path: '/operations/staffloans/loans', screen: Later, guard: roles(44, 45) },
  { path: '/administrative/payroll/manage/*', screen: Later, guard: roles(46, 42, 257, 43) },
  // Expenses
  ...each(['/operations/expenses/expenses', '/operations/expenses/manage', '/operations/expenses/pending', '/operations/expenses/categories'], Later),
  // Hotel
  { path: '/sales/sales/reservations', screen: Later, guard: roles(194) },
  { path: '/administrative/properties/managerooms', screen: Later, guard: roles(195, 222) },
  { path: '/administrative/properties/manageroomtypes', screen: Later, guard: roles(222) },
  { path: '/operations/hotelfrontdesk/housekeeping', screen: Later, guard: roles(196) },
  { path: '/sales/hotelfrontdesk/kitchen', screen: Later, guard: roles(217) },
  // Clinic and laboratory
  { path: '/operations/clinic/appointments', screen: Later, guard: roles(136) },
  { path: '/operations/clinic/consultations', screen: Later, guard: roles(135) },
  { path: '/operations/clinic/patientrecord', screen: Later, guard: roles(134) },
  { path: '/administrative/laboratory/labreferences', screen: Later, guard: roles(181) },
  { path: '/operations/laboratory/labtests', screen: Later, guard: roles(180) },
  { path: '/operations/laboratory/labresults', screen: Later, guard: roles(179) },
  // Integrations
  ...each(['/administrative/integrations/manage', '/administrative/system/integration-tests'], Later),
  { path: '/administrative/brisklane/manage', screen: Later, guard: roles(33) },
  // Reports
  ...reportScreens,
  ...each(
    [
      '/reporting/salesreport/comparison',
      '/reporting/inventoryreport/stocksummary',
      '/reporting/inventoryreport/stocksummary/valuation',
      '/reporting/accounts/evacuation',
    ],
    Later,
  ),
  // Menu entries without a screen of their own
  ...each(['/administrative/:group/:key', '/operations/:group/:key', '/sales/:group/:key', '/reporting/:group/:key'], PlaceholderPage),
]

const to = (target: string, ...from: string[]): [string, string][] => from.map((path) => [path, target])

// Old addresses and where they lead now (the history entry is replaced).
export const Redirects: ReadonlyMap<string, string> = new Map([
  ...to('/mcp/internal', '/mcp'),
  ...to('/sales/fulfilment/invoices?statuses=0', '/sales/fulfilment/picking'),
  ...to('/sales/fulfilment/invoices?statuses=1', '/sales/fulfilment/checking'),
  ...to('/sales/fulfilment/invoices?statuses=2', '/sales/fulfilment/ready'),
  ...to('/operations/staff/logs', '/administrative/staff/manage/logs'),
  ...to('/administrative/staff/manage', '/administrative/staff/manage/mcp'),
  ...to('/administrative/payroll/manage', '/operations/payroll/staff', '/administrative/payroll/payrollstaff'),
  ...to('/operations/attendance/shifts', '/operations/staff/shifts', '/operations/staff/managestaffshift'),
  ...to('/operations/attendance/manage', '/operations/payroll/attendance-logs', '/administrative/payroll/attendancelogs'),
  ...to('/operations/attendance/free-days', '/operations/payroll/free-days', '/administrative/payroll/freedays'),
  ...to('/operations/payroll/adjustments', '/operations/payroll/inputs'),
  ...to('/operations/attendance/exemptions', '/operations/payroll/exemptions'),
  ...to('/operations/staffloans/loans', '/operations/payroll/loans', '/operations/payroll/staffloan'),
  ...to('/administrative/payroll/manage/attendance-groups', '/administrative/payroll/attendancegroups'),
  ...to(
    '/operations/stocks/posting',
    '/operations/stocks/replenishment',
    '/operations/stocks/purchaseorders',
    '/operations/stocks/scanimport',
    '/operations/stocks/generateorder',
    '/operations/stocks/importscan',
  ),
  ...to('/operations/stocks/storetransfer/requisitions', '/operations/stocks/requisitions', '/operations/stocks/generaterequisition'),
  ...to(
    '/operations/stocks/posting/refunds',
    '/operations/stocks/supplierreturns',
    '/operations/stocks/refund',
    '/operations/stocks/supplyrefund',
    '/operations/stocks/returnoutward',
  ),
  ...to(
    '/administrative/stocks/inventorysetup',
    '/operations/stocks/locations',
    '/operations/stocks/adjustments',
    '/operations/stocks/adjustmenttypes',
    '/operations/stocks/generatereorder',
    '/operations/stocks/locationgroups',
  ),
])
