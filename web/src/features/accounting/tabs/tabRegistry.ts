import { TaxRemittance } from '../TaxRemittance.tsx'
import type { AccountingTab, TabName } from './accountingTab.ts'
import { CashAndBankAccounts, CashAndBankActions, ChartOfAccounts, ChartOfAccountsActions } from './AccountsTab.tsx'
import { BankDeposits, BankDepositsActions } from './BankDepositsTab.tsx'
import { Cheques, ChequesActions } from './ChequesTab.tsx'
import { Loans, LoansActions } from './LoansTab.tsx'
import { Payments } from './PaymentsTab.tsx'
import { Posting } from './PostingTab.tsx'

// Every tab of the accounting pages: a new tab is one entry here and its file.
export const AccountingTabs: Readonly<Record<TabName, AccountingTab>> = {
  accounts: { id: 'accounts', title: 'Chart of Accounts', rule: 'accounts', Body: ChartOfAccounts, Actions: ChartOfAccountsActions, filtersAccounts: true },
  bank: { id: 'bank', title: 'Cash & Bank Accounts', rule: 'bank', Body: CashAndBankAccounts, Actions: CashAndBankActions, filtersAccounts: true },
  bankPayments: { id: 'bankPayments', title: 'Bank Deposits', rule: 'bankPayments', Body: BankDeposits, Actions: BankDepositsActions },
  cheques: { id: 'cheques', title: 'Cheques', rule: 'cheques', Body: Cheques, Actions: ChequesActions },
  journal: { id: 'journal', title: 'Account Posting', rule: 'journal', Body: Posting },
  payments: { id: 'payments', title: 'Payments', rule: 'payments', Body: Payments },
  tax: { id: 'tax', title: 'Remit Tax', rule: 'tax', Body: TaxRemittance },
  loans: { id: 'loans', title: 'External Loans', rule: 'loans', Body: Loans, Actions: LoansActions },
}
