import { RoleRules } from '../../platform/auth/roles.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { rolesOf, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { ActivityRoutes } from './pages/activityRoutes.ts'

const reports = lazyArea(() => import('./reportsArea.ts'))
const ActivityReport = reports((area) => area.ActivityReport)
const CatalogueReport = reports((area) => area.CatalogueReport)
const FinanceReport = reports((area) => area.FinanceReport)
const StaffReport = reports((area) => area.StaffReport)
const PositionReport = reports((area) => area.PositionReport)
const ReorderReport = reports((area) => area.ReorderReport)
const TransfersReport = reports((area) => area.TransfersReport)
const OperationalReport = reports((area) => area.OperationalReport)
const SalesSummaryTester = reports((area) => area.SalesSummaryTester)
const TransactionsTrading = reports(({ TradingReport, TransactionsConfig }) => function TransactionsTrading() {
  return <TradingReport config={TransactionsConfig} />
})
const SalesTrading = reports(({ TradingReport, SalesConfig }) => function SalesTrading() {
  return <TradingReport config={SalesConfig} />
})
const StockSummaryReport = reports((area) => area.StockSummaryReport)
const SalesComparisonReport = reports((area) => area.SalesComparisonReport)
const ValuationReport = reports((area) => area.ValuationReport)

// The report pages on their routes.
export const reportScreens: readonly ScreenDeclaration[] = [
  { path: '/reporting/inventoryreport/stocksummary', screen: StockSummaryReport },
  { path: '/reporting/salesreport/comparison', screen: SalesComparisonReport },
  { path: '/reporting/inventoryreport/stocksummary/valuation', screen: ValuationReport },
  { path: '/reporting/inventoryreport/stocksummary/reorder', screen: ReorderReport },
  { path: '/reporting/inventoryreport/stocksummary/position', screen: PositionReport },
  { path: '/reporting/inventoryreport/stocksummary/transfers', screen: TransfersReport },
  { path: '/reporting/transactionsreport/summary', screen: TransactionsTrading },
  { path: '/reporting/salesreport/allsales', screen: SalesTrading },
  ...ActivityRoutes.map((route) => ({ path: `/reporting/transactionsreport/${route}`, screen: () => <ActivityReport route={route} /> })),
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
