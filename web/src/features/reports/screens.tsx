import { RoleRules } from '../../platform/auth/roles.ts'
import { rolesOf, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { ActivityReport, CatalogueReport, FinanceReport, StaffReport } from './pages/KindReports.tsx'
import { PositionReport, ReorderReport, TransfersReport } from './pages/InventoryReports.tsx'
import { OperationalReport } from './pages/OperationalReport.tsx'
import { SalesSummaryTester } from './pages/SalesSummaryTester.tsx'
import { TradingReport } from './pages/TradingReport.tsx'
import { SalesConfig, TransactionsConfig } from './pages/tradingConfig.ts'
import { ActivityKinds } from './pages/reportKinds.ts'

// The report pages on their routes.
export const reportScreens: readonly ScreenDeclaration[] = [
  { path: '/reporting/inventoryreport/stocksummary/reorder', screen: ReorderReport },
  { path: '/reporting/inventoryreport/stocksummary/position', screen: PositionReport },
  { path: '/reporting/inventoryreport/stocksummary/transfers', screen: TransfersReport },
  { path: '/reporting/transactionsreport/summary', screen: () => <TradingReport config={TransactionsConfig} /> },
  { path: '/reporting/salesreport/allsales', screen: () => <TradingReport config={SalesConfig} /> },
  ...ActivityKinds.map(({ route }) => ({ path: `/reporting/transactionsreport/${route}`, screen: () => <ActivityReport route={route} /> })),
  { path: '/reporting/transactionsreport/payments', screen: () => <OperationalReport kind="payments" /> },
  { path: '/reporting/salesreport/presales', screen: () => <OperationalReport kind="presales" /> },
  { path: '/reporting/accounts/ledgers', screen: () => <FinanceReport group="ledgers" /> },
  { path: '/reporting/accounts/receivables-payables', screen: () => <FinanceReport group="accounts" /> },
  { path: '/reporting/accounts/statements', screen: () => <FinanceReport group="statements" /> },
  { path: '/reporting/accounts/payroll', screen: () => <FinanceReport group="payroll" /> },
  { path: '/reporting/staff/reports', screen: StaffReport },
  { path: '/reporting/transactor/reports', screen: () => <CatalogueReport area="transactor" /> },
  { path: '/reporting/inventory/reports', screen: () => <CatalogueReport area="inventory" /> },
  { path: '/settings/mcp-sales-test', screen: SalesSummaryTester, guard: rolesOf(RoleRules.businessAdministration) },
]
