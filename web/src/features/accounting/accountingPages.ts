import type { Capability } from './accountingService.ts'
import type { AccountingTab, TabName } from './tabs/accountingTab.ts'
import { AccountingTabs } from './tabs/tabRegistry.ts'

export type PageName = 'accounts' | 'bankPayments' | 'posting' | 'payments' | 'tax' | 'loans'

export interface AccountingPage {
  title: string
  tabs: readonly AccountingTab[]
}

const { accounts, bank, bankPayments, cheques, journal, payments, tax, loans } = AccountingTabs

export const AccountingPages: Readonly<Record<PageName, AccountingPage>> = {
  accounts: { title: 'Chart of Accounts', tabs: [accounts, bank] },
  bankPayments: { title: 'Bank Payments', tabs: [bankPayments, cheques] },
  posting: { title: 'Account Posting', tabs: [journal] },
  payments: { title: 'Payments', tabs: [payments] },
  tax: { title: 'Remit Tax', tabs: [tax] },
  loans: { title: 'External Loans', tabs: [loans] },
}

// The open tab when permitted, else the first permitted one; null when none is.
export function permittedTab(page: AccountingPage, open: TabName | null, capabilities: Readonly<Record<Capability, boolean>>): TabName | null {
  const allowed = page.tabs.filter((tab) => capabilities[tab.rule])
  return (allowed.find((tab) => tab.id === open) ?? allowed.at(0))?.id ?? null
}
