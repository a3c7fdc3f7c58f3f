// The selling screen's menu beside the cart, as data the screen wires up.

export type SalesMenuEntry =
  | 'selectCustomer'
  | 'switchPriceProfile'
  | 'switchStore'
  | 'salesRefund'
  | 'enterPresaleCode'
  | 'selectInvoice'
  | 'reprintReceipt'
  | 'customerDeposit'
  | 'refresh'
  | 'receiveStocks'
  | 'evacuateCash'

export interface SalesMenuItem {
  id: SalesMenuEntry
  label: string
  shortcut?: string
}

const Entries: readonly SalesMenuItem[] = [
  { id: 'selectCustomer', label: 'Select Customer' },
  { id: 'switchPriceProfile', label: 'Switch Price Profile' },
  { id: 'switchStore', label: 'Switch Store' },
  { id: 'salesRefund', label: 'Sales Refund' },
  { id: 'enterPresaleCode', label: 'Enter Presale Code', shortcut: 'F9' },
  { id: 'selectInvoice', label: 'Select Invoice' },
  { id: 'reprintReceipt', label: 'Reprint Receipt' },
  { id: 'customerDeposit', label: 'Customer Deposit' },
  { id: 'refresh', label: 'Refresh' },
  { id: 'receiveStocks', label: 'Receive Stocks' },
  { id: 'evacuateCash', label: 'Evacuate Cash' },
]

// The profile entry shows only where the screen shows the profile selector.
export function salesMenuEntries(showPriceProfileSelector: boolean): SalesMenuItem[] {
  return Entries.filter((entry) => showPriceProfileSelector || entry.id !== 'switchPriceProfile')
}

export const SalesRefundPath = '/sales/sales/refund'
export const CashEvacuationPath = '/operations/accounts/cashevacuation'
export const ReceiveStocksPath = '/operations/sales/receivestocks'
export const RefreshingProductsText = 'Refreshing products from server...'
export const DepositCustomersFailedText = 'Failed to load customers for deposit.'
export const DepositRecordedText = 'Customer deposit recorded successfully.'
export const RemoveCustomerText = 'Remove Customer'
export const selectedCustomerBalanceText = (balance: string): string => `Balance: ${balance}`
