import type { TransactorAccount } from '../../shared/transactorAccounts/index.ts'

type Named = Pick<TransactorAccount, 'transactorId' | 'fullName'>

// The report screens a customer's row opens.
export const customerReportPath = (kind: 'coupons' | 'loyalty-ledger', account: Named): string =>
  `/reporting/transactor/reports?${new URLSearchParams({ kind, customerId: String(account.transactorId), customerName: account.fullName }).toString()}`

export const ledgerReportPath = (account: Named): string =>
  `/reporting/accounts/ledgers?${new URLSearchParams({ kind: 'transaction-ledger', transactorId: String(account.transactorId), customerName: account.fullName }).toString()}`
