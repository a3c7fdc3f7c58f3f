// The demonstration business's menu: every screen that is built, so a new
// user finds each of them. An entry opens /<section>/<group>/<key>, in lower case.
type Entry = [group: string, key: string, label: string, icon: string]

const section = (name: string, entries: readonly Entry[], from: number): Record<string, unknown>[] =>
  entries.map(([group, key, label, icon], index) => ({ id: from + index, section: name, group, key, label, icon, type: 'page' }))

export const DemoMenu: Record<string, unknown>[] = [
  ...section(
    'Sales',
    [
      ['Sales', 'Index', 'Point of Sale', 'cart'],
      ['Sales', 'Wholesales', 'Wholesales', 'cart'],
      ['Sales', 'Presales', 'Pro-forma Invoices', 'file'],
      ['Sales', 'GenerateInvoice', 'Generate Invoice', 'file'],
      ['Sales', 'LabSales', 'Lab Sales', 'cart'],
      ['Sales', 'Refund', 'Refunds', 'undo'],
      ['Sales', 'Pending', 'Pending Sales', 'clock'],
      ['Receipts', 'Reprint', 'Reprint Receipt', 'printer'],
      ['Fulfilment', 'Invoices', 'Invoice Fulfilment', 'box'],
    ],
    100,
  ),
  ...section(
    'Admin',
    [
      ['Products', 'Products', 'Products', 'box'],
      ['Approvals', 'Pending', 'Pending Approvals', 'check'],
      ['Devices', 'ManageDevices', 'Manage Devices', 'device'],
      ['Accounts', 'OperationalAccounts', 'Operational Accounts', 'wallet'],
      ['Accounts', 'BankAccounts', 'Bank Accounts', 'bank'],
      ['Assets', 'AssetCategories', 'Asset Categories', 'box'],
    ],
    200,
  ),
  ...section(
    'Operations',
    [
      ['CashControl', 'Evacuate', 'Cash Evacuation', 'wallet'],
      ['Accounts', 'CashEvacuation', 'Cash Evacuations', 'wallet'],
      ['CashControl', 'BankPayments', 'Bank Payments', 'bank'],
      ['CashControl', 'Reconciliation', 'Reconciliation', 'check'],
      ['Accounts', 'TransactorAccounts', 'Customer and Supplier Accounts', 'users'],
      ['Transactors', 'Manage', 'Customers and Suppliers', 'users'],
      ['Accounts', 'Cheques', 'Cheques', 'file'],
      ['Accounts', 'Posting', 'Postings', 'file'],
      ['Accounts', 'IncomeEntry', 'Income Entries', 'file'],
      ['Accounts', 'PaymentJournals', 'Payment Journals', 'file'],
      ['Accounts', 'RemitTax', 'Remit Tax', 'file'],
      ['Accounts', 'ExternalLoans', 'External Loans', 'file'],
      ['Assets', 'Assets', 'Fixed Assets', 'box'],
    ],
    300,
  ),
  ...section(
    'Reports',
    [
      ['TransactionsReport', 'Summary', 'Transactions Report', 'chart'],
      ['SalesReport', 'AllSales', 'Sales Report', 'chart'],
      ['SalesReport', 'Presales', 'Pro-forma Report', 'chart'],
      ['SalesReport', 'Comparison', 'Sales Comparison', 'chart'],
      ['TransactionsReport', 'Payments', 'Payments', 'chart'],
      ['TransactionsReport', 'Discounts', 'Discounts', 'chart'],
      ['TransactionsReport', 'Tax', 'Tax', 'chart'],
      ['TransactionsReport', 'Refunds', 'Refunds', 'chart'],
      ['TransactionsReport', 'BankDeposits', 'Bank Deposits', 'chart'],
      ['TransactionsReport', 'Expenses', 'Expenses', 'chart'],
      ['InventoryReport', 'StockSummary', 'Stock Summary', 'chart'],
      ['InventoryReport', 'Position', 'Stock Position', 'chart'],
      ['InventoryReport', 'Valuation', 'Stock Valuation', 'chart'],
      ['InventoryReport', 'Transfers', 'Stock Transfers', 'chart'],
      ['Accounts', 'Evacuation', 'Cash Evacuation Report', 'chart'],
      ['Accounts', 'Ledgers', 'Ledgers', 'chart'],
      ['Accounts', 'ReceivablesPayables', 'Receivables and Payables', 'chart'],
      ['Accounts', 'Statements', 'Statements', 'chart'],
      ['Accounts', 'Payroll', 'Payroll Report', 'chart'],
      ['Staff', 'Reports', 'Staff Reports', 'chart'],
      ['Transactor', 'Reports', 'Customer and Supplier Reports', 'chart'],
      ['Inventory', 'Reports', 'Inventory Reports', 'chart'],
    ],
    400,
  ),
]
