import { accountScreens } from '../features/accounts/screens.tsx'
import { accountingScreens } from '../features/accounting/screens.tsx'
import { assetScreens } from '../features/assets/screens.tsx'
import { cashManagementScreens } from '../features/cashManagement/screens.tsx'
import { catalogueScreens } from '../features/catalogue/screens.tsx'
import { deviceScreens } from '../features/devices/screens.tsx'
import { refundScreens } from '../features/sales/refunds/screens.tsx'
import { pendingSalesScreens } from '../features/pendingSales/screens.tsx'
import { approvalScreens } from '../features/approvals/screens.tsx'
import { fulfilmentScreens } from '../features/fulfilment/screens.tsx'
import { savedInvoiceAddress } from '../features/fulfilment/savedInvoice.ts'
import { SalesInvoiceHandOff } from '../features/sales/fulfilmentHandOff/SalesInvoiceHandOff.tsx'
import { PrintingScreens } from '../features/printing/screens.ts'
import { ReprintReceipt } from '../features/printing/PrintingRoutes.tsx'
import { PlaceholderPage } from '../features/shell/PlaceholderPage.tsx'
import { reportScreens } from '../features/reports/screens.tsx'
import { salesScreens } from '../features/sales/screens.tsx'
import { guardedForBrowsers } from './browserSalesGuard.ts'
import { salesCustomers } from './salesCustomers.ts'
import { menuPlaceholderScreens, notFoundScreen, shellScreens } from '../features/shell/screens.ts'
import { settingsScreens } from '../features/settings/screens.tsx'
import { supportScreens } from '../features/support/screens.tsx'
import { RoleRules } from '../platform/auth/roles.ts'
import { rolesOf, screensAt as each, type ScreenDeclaration } from '../platform/routing/screenDeclaration.ts'
import { DashboardRoute } from './platformScreenRoutes.tsx'
import { AppSettingsSections } from './settingsSections.ts'

export type { Guard, ScreenDeclaration as AppRoute } from '../platform/routing/screenDeclaration.ts'

// Screens of later work show the placeholder on purpose until they exist.
const Later = PlaceholderPage
const roles = rolesOf
const R = RoleRules

const LaterScreens: readonly ScreenDeclaration[] = [
  // Shell and support
  { path: '/support/security-audit', screen: Later, guard: 'host' },
  // Settings and assistant
  { path: '/mcp/internal', screen: Later },
  // Selling
  { path: '/sales/brisklane/orders', screen: Later, guard: roles(R.brisklaneOrders) },
  // Catalogue and stock
  ...each(
    [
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
  { path: '/operations/staff/logs', screen: Later, guard: roles(R.staffLogs) },
  { path: '/operations/staff/infractions', screen: Later, guard: roles(R.staffInfractions) },
  { path: '/operations/staff/driverjobs', screen: Later, guard: roles(R.driverJobs) },
  { path: '/operations/attendance/*', screen: Later, guard: roles(R.attendance) },
  { path: '/operations/payroll/*', screen: Later, guard: roles(R.payroll) },
  { path: '/operations/staffloans/loans', screen: Later, guard: roles(R.staffLoans) },
  { path: '/administrative/payroll/manage/*', screen: Later, guard: roles(R.payrollManagement) },
  // Expenses
  ...each(['/operations/expenses/expenses', '/operations/expenses/manage', '/operations/expenses/pending', '/operations/expenses/categories'], Later),
  // Hotel
  { path: '/sales/sales/reservations', screen: Later, guard: roles(R.reservations) },
  { path: '/administrative/properties/managerooms', screen: Later, guard: roles(R.rooms) },
  { path: '/administrative/properties/manageroomtypes', screen: Later, guard: roles(R.roomTypes) },
  { path: '/operations/hotelfrontdesk/housekeeping', screen: Later, guard: roles(R.housekeeping) },
  { path: '/sales/hotelfrontdesk/kitchen', screen: Later, guard: roles(R.kitchen) },
  // Clinic and laboratory
  { path: '/operations/clinic/appointments', screen: Later, guard: roles(R.clinicAppointments) },
  { path: '/operations/clinic/consultations', screen: Later, guard: roles(R.clinicConsultations) },
  { path: '/operations/clinic/patientrecord', screen: Later, guard: roles(R.patientRecords) },
  { path: '/administrative/laboratory/labreferences', screen: Later, guard: roles(R.labReferences) },
  { path: '/operations/laboratory/labtests', screen: Later, guard: roles(R.labTests) },
  { path: '/operations/laboratory/labresults', screen: Later, guard: roles(R.labResults) },
  // Integrations
  ...each(['/administrative/integrations/manage', '/administrative/system/integration-tests'], Later),
  { path: '/administrative/brisklane/manage', screen: Later, guard: roles(R.businessAdministration) },
  // Reports
  ...reportScreens,
]

// Every address of the shell: each area's declared screens, the screens of
// later work, menu entries without a screen, and the page for any other address.
export const AppRoutes: readonly ScreenDeclaration[] = [
  { path: '/', screen: DashboardRoute },
  ...shellScreens,
  ...supportScreens,
  ...deviceScreens,
  ...accountScreens,
  ...cashManagementScreens,
  ...accountingScreens,
  ...assetScreens,
  ...catalogueScreens,
  ...PrintingScreens,
  ...guardedForBrowsers(salesScreens(salesCustomers, savedInvoiceAddress, { ReprintReceipt })),
  ...refundScreens,
  ...pendingSalesScreens,
  ...approvalScreens,
  ...settingsScreens(AppSettingsSections),
  ...fulfilmentScreens(SalesInvoiceHandOff),
  ...LaterScreens,
  ...menuPlaceholderScreens,
  notFoundScreen,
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
