import { ActivityRoutes, type ActivityRoute } from './activityRoutes.ts'
import { columnsOf, type ReportColumn } from './reportFormat.ts'

export interface ReportKind {
  kind: string
  title: string
  columns: ReportColumn[]
  hasPeriod: boolean
}

const kindsOf = (
  table: readonly (readonly [string, string, string])[],
  headers: Readonly<Record<string, string>>,
  money: readonly string[],
  numbers: readonly string[] = [],
  withoutPeriod: readonly string[] = [],
  dates: readonly string[] = ['date'],
): ReportKind[] =>
  table.map(([kind, title, keys]) => ({ kind, title, columns: columnsOf(keys.split(' '), headers, money, numbers, dates), hasPeriod: !withoutPeriod.includes(kind) }))

const ActivityHeaders = { date: 'Date', receiptNo: 'Receipt', type: 'Type', description: 'Description', transactor: 'Customer', staff: 'Staff', approvedBy: 'Approved / Rejected By', pointOfSale: 'Device', gross: 'Gross', discount: 'Discount', net: 'Net', amount: 'Amount', tax: 'Tax', cash: 'Cash', status: 'Status', reference: 'Reference', account: 'Account' }
export const ActivityMoney = ['gross', 'discount', 'net', 'amount', 'tax', 'cash']

// Per route part: kind, title, card keys, columns.
const ActivityTable: Readonly<Record<ActivityRoute, readonly [string, string, string, string]>> = {
  discounts: ['discounts', 'Discounts Report', 'gross discount net', 'date receiptNo type transactor staff approvedBy gross discount net'],
  tax: ['tax', 'Tax Report', 'amount tax cash', 'date receiptNo type transactor staff pointOfSale amount tax cash'],
  refunds: ['refunds', 'Refunds Report', 'gross discount net', 'date receiptNo description transactor staff status approvedBy gross discount net'],
  bankdeposits: ['bank-deposits', 'Bank Deposits Report', 'amount cash', 'date reference account transactor staff status amount'],
  expenses: ['expenses', 'Expenses Report', 'amount cash', 'date receiptNo type description transactor staff status approvedBy amount cash'],
}
export const ActivityKinds: { route: ActivityRoute; kind: string; title: string; cards: string[]; columns: ReportColumn[] }[] = ActivityRoutes.map((route) => {
  const [kind, title, cards, keys] = ActivityTable[route]
  return { route, kind, title, cards: cards.split(' '), columns: columnsOf(keys.split(' '), ActivityHeaders, ActivityMoney) }
})

const FinanceHeaders = { date: 'Date', reference: 'Reference', description: 'Description', account: 'Account', group: 'Group', party: 'Customer / Supplier', staff: 'Staff', outlet: 'Outlet', status: 'Status', debit: 'Debit', credit: 'Credit', balance: 'Balance', amount: 'Amount', allowance: 'Allowance', deduction: 'Deduction', pension: 'Pension', sales: 'Sales', cost: 'Cost', employeeContribution: 'Employee', employerContribution: 'Employer', accountNumber: 'Account No.' }
const FinanceMoney = ['debit', 'credit', 'balance', 'amount', 'allowance', 'deduction', 'pension', 'sales', 'cost', 'employeeContribution', 'employerContribution']

export const FinanceGroups: Record<string, { route: string; kinds: ReportKind[] }> = {
  ledgers: {
    route: '/reporting/accounts/ledgers',
    kinds: kindsOf(
      [
        ['transaction-ledger', 'Transaction Ledger', 'date reference description account group party outlet debit credit balance'],
        ['cash-ledger', 'Cash Ledger', 'date reference description account party outlet debit credit balance'],
        ['general-ledger', 'General Ledger', 'date reference description account group party outlet debit credit balance'],
        ['ledger-summary', 'Ledger Summary', 'account group debit credit balance'],
      ],
      FinanceHeaders,
      FinanceMoney,
    ),
  },
  accounts: {
    route: '/reporting/accounts/receivables-payables',
    kinds: kindsOf(
      [
        ['receivables', 'Account Receivable', 'party description debit credit balance'],
        ['payables', 'Account Payable', 'party description debit credit balance'],
        ['receivable-payable-summary', 'Receivable / Payable Summary', 'date party description debit credit balance amount'],
      ],
      FinanceHeaders,
      FinanceMoney,
      [],
      ['receivables', 'payables'],
    ),
  },
  statements: {
    route: '/reporting/accounts/statements',
    kinds: kindsOf(
      [
        ['income-statement', 'Income Statement', 'description group sales cost debit credit balance'],
        ['cash-flow', 'Cash Flow Statement', 'date description account debit credit balance'],
        ['trial-balance', 'Trial Balance', 'account group debit credit balance'],
        ['balance-sheet', 'Balance Sheet', 'description group debit credit balance'],
      ],
      FinanceHeaders,
      FinanceMoney,
    ),
  },
  payroll: {
    route: '/reporting/accounts/payroll',
    kinds: kindsOf(
      [
        ['deductions-bonuses', 'Deductions And Bonuses', 'date staff description group outlet allowance deduction amount'],
        ['payroll', 'Payrolls', 'date reference staff group account accountNumber allowance deduction pension amount'],
        ['pension', 'Pension Report', 'date reference staff account accountNumber amount employeeContribution employerContribution pension'],
      ],
      FinanceHeaders,
      FinanceMoney,
    ),
  },
}

const StaffHeaders = { date: 'Date', staff: 'Staff', outlet: 'Outlet', description: 'Description', category: 'Category / Route', designation: 'Designation', qualification: 'Qualification', status: 'Status', mobile: 'Mobile', email: 'Email', timeIn: 'Clock Time', count: 'Count', value: 'Value', distance: 'Distance', estimatedMinutes: 'Est. Minutes', actualMinutes: 'Actual Minutes', odometer: 'Odometer', credit: 'Allowance', debit: 'Used', balance: 'Balance' }

export const StaffKinds = kindsOf(
  [
    ['staff-list', 'Staff List', 'staff outlet designation qualification status mobile email date'],
    ['staff-logs', 'Staff Logs', 'date staff outlet category description status'],
    ['infractions', 'Infractions', 'date staff outlet description category status value'],
    ['staff-analysis', 'Staff Analysis', 'staff outlet designation count value date'],
    ['staff-attendance', 'Staff Attendance', 'date staff outlet designation description'],
    ['drive-jobs', 'Drive Jobs', 'date staff description category status count distance estimatedMinutes actualMinutes odometer'],
    ['drive-job-summary', 'Drive Job Summary', 'staff count distance estimatedMinutes actualMinutes odometer'],
    ['leave-allowance', 'Leave Allowance Report', 'date staff designation description status credit debit balance'],
  ],
  StaffHeaders,
  ['value'],
  ['count', 'distance', 'estimatedMinutes', 'actualMinutes', 'odometer', 'credit', 'debit', 'balance'],
  ['staff-list'],
)

const CatalogueHeaders = { date: 'Date', expiryDate: 'Expiry', reference: 'Reference', code: 'Code', description: 'Description', party: 'Customer / Supplier', mobile: 'Mobile', email: 'Email', address: 'Address', outlet: 'Outlet', store: 'Store', category: 'Category', department: 'Department', manufacturer: 'Manufacturer', staff: 'Staff', type: 'Type', status: 'Status', from: 'From', to: 'To', quantity: 'Quantity', stockIn: 'Stock In', stockOut: 'Stock Out', unitPrice: 'Unit / New Price', costPrice: 'Cost / Old Price', amount: 'Amount / Cost Value', value: 'Value / Retail Value', balance: 'Balance / Reorder', count: 'Count / Suggested', days: 'Days' }
const CouponHeaders = { ...CatalogueHeaders, code: 'Coupon', cumulativeValue: 'Cumulative', amount: 'Value', customerCode: 'Customer Code', party: 'Customer', mobile: 'Phone', reference: 'Receipt', authorizedBy: 'Authorized By', redeemedOn: 'Redeemed On', redeemedBy: 'Redeemed By' }
const CatalogueMoney = ['unitPrice', 'costPrice', 'amount', 'value', 'balance', 'cumulativeValue']
const CatalogueNumbers = ['quantity', 'stockIn', 'stockOut', 'count', 'days']
const NoPeriod = ['suppliers-list', 'customers-list', 'loyalty-stats', 'stock-report', 'stocks-by-stores', 'stock-valuation', 'stock-valuation-summary', 'age-of-stocks', 'reorder-list', 'stock-summary']
const catalogue = (table: readonly (readonly [string, string, string])[]) => kindsOf(table, CatalogueHeaders, CatalogueMoney, CatalogueNumbers, NoPeriod, ['date', 'expiryDate'])

export const CatalogueAreas: Record<'transactor' | 'inventory', { route: string; label: string; kinds: ReportKind[] }> = {
  transactor: {
    route: '/reporting/transactor/reports',
    label: 'Transactor',
    kinds: [
      ...catalogue([
        ['suppliers-list', 'Suppliers List', 'party mobile email address description date'],
        ['customers-list', 'Customers List', 'code party mobile email type amount date'],
        ['customer-sales', 'Customer Sales', 'date reference party code description outlet quantity amount value'],
        ['customer-ranking', 'Customer Ranking', 'party count quantity amount value date'],
        ['loyalty-ledger', 'Loyalty Ledger', 'date reference code party type status amount value balance'],
      ]),
      ...kindsOf(
        [['coupons', 'Coupons', 'date code cumulativeValue amount customerCode party mobile status reference authorizedBy redeemedOn redeemedBy outlet store']],
        CouponHeaders,
        CatalogueMoney,
        CatalogueNumbers,
        NoPeriod,
      ).map((kind) => ({ ...kind, columns: kind.columns.map((column) => (column.key === 'date' || column.key === 'redeemedOn' ? { ...column, kind: 'dateTime' as const } : column)) })),
      ...catalogue([['loyalty-stats', 'Loyalty Stats', 'code party count description amount value balance date']]),
    ],
  },
  inventory: {
    route: '/reporting/inventory/reports',
    label: 'Inventory',
    kinds: catalogue([
      ['stock-report', 'Stock Report', 'code description outlet store quantity stockIn stockOut date'],
      ['stocks-by-stores', 'Stocks by Stores', 'outlet store code description category quantity unitPrice'],
      ['stock-valuation', 'Stock Valuation', 'outlet store code description quantity costPrice unitPrice amount value'],
      ['stock-valuation-summary', 'Stock Valuation Summary', 'outlet store count quantity amount value'],
      ['age-of-stocks', 'Age of Stocks', 'outlet store code description quantity date days'],
      ['expiring-products', 'Expiring Products', 'expiryDate days reference code description outlet store quantity'],
      ['reorder-list', 'Reorder List', 'outlet code description category quantity balance count'],
      ['supply-by-product', 'Supply by Product', 'date reference party code description outlet store quantity unitPrice amount'],
      ['supply-by-invoice', 'Supply by Invoice', 'date reference party outlet store staff amount value'],
      ['supply-summary', 'Supply Summary', 'party count amount value date'],
      ['supply-refund', 'Supply Refund', 'date reference party code description outlet quantity amount status'],
      ['stock-rewards-samples', 'Stock Rewards / Samples', 'date type code description outlet store staff stockIn stockOut value'],
      ['stock-adjustments', 'Stock Adjustments', 'date type code description outlet store staff stockIn stockOut value status'],
      ['stock-count-sessions', 'Stock Count Sessions', 'date description outlet store type status reference'],
      ['transfers', 'Transfers', 'date reference from to staff status amount'],
      ['stock-history', 'Stock History', 'date reference type code description outlet store stockIn stockOut quantity amount'],
      ['inventory-tracker', 'Inventory Tracker', 'date reference type code description outlet store stockIn stockOut quantity'],
      ['product-logs', 'Product Logs', 'date type code description outlet staff status costPrice unitPrice'],
      ['stock-summary', 'Stock Summary', 'outlet store code description category quantity amount value date'],
      ['price-logs', 'Price Logs', 'date type code description staff quantity costPrice unitPrice value'],
      ['orders', 'Orders', 'date reference code description category manufacturer staff status quantity unitPrice amount'],
    ]),
  },
}

// The kind named by the address when it is one of the list, else the list's first.
export const chosenKind = (kinds: readonly ReportKind[], asked: string | null): ReportKind => kinds.find((kind) => kind.kind === asked) ?? kinds[0]
