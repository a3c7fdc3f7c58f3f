import { accountsData, accountsRoutes, type AccountsData } from '../../src/features/accounts/fakeRoutes.ts'
import { accountingData, accountingRoutes, type AccountingData } from '../../src/features/accounting/fakeRoutes.ts'
import { assetData, assetRoutes, type AssetData } from '../../src/features/assets/fakeRoutes.ts'
import { cashData, cashRoutes, type CashData } from '../../src/features/cashManagement/fakeRoutes.ts'
import { dashboardData, dashboardRoutes, type DashboardData } from '../../src/features/dashboard/fakeRoutes.ts'
import { deviceData, deviceRoutes, type DeviceData } from '../../src/features/devices/fakeRoutes.ts'
import { customerData, customerRoutes, type CustomerData } from '../../src/features/customers/fakeRoutes.ts'
import { settingsFakeData, settingsRoutes, type SettingsFakeData } from '../../src/features/settings/fakeRoutes.ts'
import { fulfilmentFakeData, fulfilmentRoutes, type FulfilmentFakeData } from '../../src/features/fulfilment/fakeRoutes.ts'
import { supportRoutes } from '../../src/features/support/fakeRoutes.ts'
import { catalogueData, catalogueRoutes, type CatalogueData } from '../../src/features/catalogue/fakeRoutes.ts'
import { hotelData, hotelRoutes, type HotelData } from '../../src/features/hotel/fakeRoutes.ts'
import { clinicData, clinicRoutes, type ClinicData } from '../../src/features/clinic/fakeRoutes.ts'
import { mcpData, mcpRoutes, type McpData } from '../../src/features/assistant/fakeRoutes.ts'
import { payrollData, payrollRoutes, type PayrollData } from '../../src/features/payroll/fakeRoutes.ts'
import { attendanceData, attendanceRoutes, type AttendanceData } from '../../src/features/attendance/fakeRoutes.ts'
import { expenseData, expenseRoutes, type ExpenseData } from '../../src/features/expenses/fakeRoutes.ts'
import { staffData, staffRoutes, type StaffData } from '../../src/features/staff/fakeRoutes.ts'
import { mount, type MountedRoutes } from '../../src/test/fakeRoute.ts'
import type { TillSales } from '../../src/test/tillSales.ts'
import type { UserNames } from '../../src/test/signedInUser.ts'
import { countData, countRoutes, type CountData } from '../../src/features/stock/counting/fakeRoutes.ts'
import { purchasingData, purchasingRoutes, type PurchasingData } from '../../src/features/purchasing/fakeRoutes.ts'
import { generationRoutes } from '../../src/features/purchasing/orders/fakeGenerationRoutes.ts'
import { stockSetupData, stockSetupRoutes, type StockSetupData } from '../../src/features/stock/setup/fakeRoutes.ts'
import { productionData, productionRoutes, type ProductionData } from '../../src/features/productions/fakeRoutes.ts'
import { inventoryOperationsData, inventoryOperationsRoutes, type InventoryOperationsData } from '../../src/shared/inventoryOperations/fakeRoutes.ts'
import { customTagRoutes } from './customTags.ts'
import { approvalData, approvalRoutes, type ApprovalData } from '../../src/shared/approvals/fakeRoutes.ts'
import { discountData, discountRoutes, type DiscountData } from '../../src/features/sales/discounts/fakeRoutes.ts'
import { paidRefunds, refundData, refundRoutes, type RefundData } from '../../src/features/sales/refunds/fakeRoutes.ts'
import { serverQueueData, serverQueueRoutes, type ServerQueueData } from '../../src/shared/offlineSales/fakeRoutes.ts'
import { verificationData, verificationRoutes, type VerificationData } from '../../src/features/receiptVerification/fakeRoutes.ts'
import { storefrontData, storefrontRoutes, type StorefrontData } from '../../src/features/storefront/fakeRoutes.ts'
import { transferData, transferRoutes, type TransferData } from '../../src/features/transfers/fakeRoutes.ts'
import { integrationsData, integrationsRoutes, type IntegrationsData } from '../../src/features/integrations/fakeRoutes.ts'

export { HostPassword } from '../../src/features/support/fakeRoutes.ts'

// What the fake service answers for the screens: each area's routes over its data.
export type ScreenData = DeviceData &
  DashboardData &
  SettingsFakeData &
  FulfilmentFakeData &
  ApprovalData &
  DiscountData &
  RefundData &
  VerificationData &
  StorefrontData &
  ServerQueueData & {
    catalogue: CatalogueData
    accounts: AccountsData
    cash: CashData
    accounting: AccountingData
    assets: AssetData
    customers: CustomerData
    hotel: HotelData
    clinic: ClinicData
    staff: StaffData
    mcp: McpData
    payroll: PayrollData
    attendance: AttendanceData
    expenses: ExpenseData
    inventory: InventoryOperationsData
    count: CountData
    purchasing: PurchasingData
    stockSetup: StockSetupData
    production: ProductionData
    transfers: TransferData
    integrations: IntegrationsData
  }

// The refunds and the cash control read the service's one sales store, and the
// cash control the refunds paid out.
export function screenData(tillSales: TillSales): ScreenData {
  const data: ScreenData = {
    ...deviceData(),
    ...dashboardData(),
    ...approvalData(),
    ...discountData(),
    ...refundData(tillSales),
    ...verificationData(),
    ...storefrontData(),
    ...serverQueueData(),
    ...settingsFakeData(),
    ...fulfilmentFakeData(),
    accounts: accountsData(),
    cash: cashData(tillSales),
    accounting: accountingData(),
    assets: assetData(),
    customers: customerData(),
    staff: staffData(),
    mcp: mcpData(),
    payroll: payrollData(),
    attendance: attendanceData(),
    expenses: expenseData(),
    catalogue: catalogueData(),
    hotel: hotelData(),
    clinic: clinicData(),
    inventory: inventoryOperationsData(),
    count: countData(),
    purchasing: purchasingData(),
    stockSetup: stockSetupData(),
    production: productionData(),
    transfers: transferData(),
    integrations: integrationsData(),
  }
  data.cash.refundsPaid = () => paidRefunds(data)
  return data
}

// A refund, a transfer, a purchase, a supplier return, an expense, a production and every stock
// movement name the signed-in user who made them, by the business's name for them.
export function nameUsers(data: ScreenData, userNames: UserNames): void {
  for (const area of [data, data.transfers, data.purchasing, data.expenses, data.catalogue.stock, data.count, data.production]) area.userNames = userNames
}

export function screenRoutes(data: ScreenData): MountedRoutes[] {
  return [
    // The expenses page's categories carry their totals; the product form reads the same list.
    mount(expenseRoutes, data.expenses),
    mount(customTagRoutes(accountsRoutes, catalogueRoutes), data),
    mount(deviceRoutes, data),
    mount(inventoryOperationsRoutes, data.inventory),
    // Before the count's routes: the set-up keeps the adjustment types the count reads.
    mount(stockSetupRoutes, data.stockSetup),
    mount(countRoutes, data.count),
    // A purchase order's generation names its supplier; the transfers' own generation would take it.
    (request) => (request.body.filterMode === 'supplier' ? mount(generationRoutes, data.purchasing)(request) : null),
    // Before the purchases' routes: their `/supplies/:id` would take the transfer's products.
    mount(transferRoutes, data.transfers),
    mount(purchasingRoutes, data.purchasing),
    mount(productionRoutes, data.production),
    mount(dashboardRoutes, data),
    mount(supportRoutes, null),
    mount(customerRoutes, data.customers),
    mount(settingsRoutes, data),
    mount(fulfilmentRoutes, data),
    mount(accountsRoutes, data.accounts),
    mount(cashRoutes, data.cash),
    mount(accountingRoutes, data.accounting),
    mount(assetRoutes, data.assets),
    mount(approvalRoutes, data),
    mount(discountRoutes, data),
    mount(refundRoutes, data),
    mount(verificationRoutes, data),
    mount(storefrontRoutes, data),
    mount(serverQueueRoutes, data),
    mount(catalogueRoutes, data.catalogue),
    mount(hotelRoutes, data.hotel),
    mount(clinicRoutes, data.clinic),
    mount(staffRoutes, data.staff),
    mount(mcpRoutes, data.mcp),
    mount(payrollRoutes, data.payroll),
    mount(attendanceRoutes, data.attendance),
    mount(integrationsRoutes, data.integrations),
  ]
}
