import { accountScreens } from '../features/accounts/screens.tsx'
import { accountingScreens } from '../features/accounting/screens.tsx'
import { assetScreens } from '../features/assets/screens.tsx'
import { cashManagementScreens } from '../features/cashManagement/screens.tsx'
import { catalogueForPurchases, catalogueForStocks, catalogueScreens } from '../features/catalogue/screens.tsx'
import { deviceScreens } from '../features/devices/screens.tsx'
import { refundScreens } from '../features/sales/refunds/screens.tsx'
import { pendingSalesScreens } from '../features/pendingSales/screens.tsx'
import { approvalScreens } from '../features/approvals/screens.tsx'
import { fulfilmentScreens } from '../features/fulfilment/screens.tsx'
import { savedInvoiceAddress } from '../features/fulfilment/savedInvoice.ts'
import { PrintingScreens, ReprintReceipt } from '../features/printing/screens.tsx'
import { reportScreens } from '../features/reports/screens.tsx'
import { stockScreens } from '../features/stock/screens.tsx'
import { purchasingScreens } from '../features/purchasing/screens.ts'
import { transferScreens } from '../features/transfers/screens.ts'
import { productionScreens } from '../features/productions/screens.ts'
import { staffScreens } from '../features/staff/screens.tsx'
import { payrollExemptionsTab, payrollScreens } from '../features/payroll/screens.tsx'
import { attendanceGroupsTab, attendanceScreens } from '../features/attendance/screens.tsx'
import { expenseScreens } from '../features/expenses/screens.tsx'
import { hotelScreens } from '../features/hotel/screens.tsx'
import { clinicScreens } from '../features/clinic/screens.ts'
import { storefrontScreens } from '../features/storefront/screens.ts'
import { integrationScreens } from '../features/integrations/screens.tsx'
import { assistantScreens, McpStaffDetailPanel } from '../features/assistant/screens.tsx'
import { SalesInvoiceHandOff, salesScreens } from '../features/sales/screens.tsx'
import { guardedForBrowsers } from './browserSalesGuard.ts'
import { salesCustomers } from './salesCustomers.ts'
import { menuPlaceholderScreens, notFoundScreen, shellScreens } from '../features/shell/screens.ts'
import { settingsScreens } from '../features/settings/screens.tsx'
import { supportScreens } from '../features/support/screens.tsx'
import type { ScreenDeclaration } from '../platform/routing/screenDeclaration.ts'
import { DashboardRoute } from './platformScreenRoutes.tsx'
import { AppSettingsPanels, AppSettingsSections } from './settingsSections.ts'

export type { Guard, ScreenDeclaration as AppRoute } from '../platform/routing/screenDeclaration.ts'

// Every address of the shell: each area's declared screens (an area's screens
// of later work show the placeholder), menu entries without a screen, and the
// page for any other address.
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
  ...settingsScreens(AppSettingsSections, AppSettingsPanels),
  ...fulfilmentScreens(SalesInvoiceHandOff),
  ...reportScreens,
  ...stockScreens({ catalogue: catalogueForStocks }),
  ...purchasingScreens({ productEditor: catalogueForPurchases }),
  ...transferScreens,
  ...productionScreens,
  ...staffScreens({ detailPanel: McpStaffDetailPanel }),
  ...payrollScreens({ managementTabs: [attendanceGroupsTab] }),
  ...attendanceScreens({ exemptions: payrollExemptionsTab }),
  ...expenseScreens,
  ...hotelScreens,
  ...clinicScreens,
  ...storefrontScreens,
  ...integrationScreens,
  ...assistantScreens,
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
    '/operations/stocks/inventoryoperations',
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
