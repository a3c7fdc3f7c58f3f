import type { Capability, ChequeStage } from './accountingService.ts'

export type PageName = 'accounts' | 'bankPayments' | 'posting' | 'payments' | 'tax' | 'loans'
export type TabName = 'accounts' | 'bank' | 'bankPayments' | 'cheques' | 'journal' | 'payments' | 'tax' | 'loans'

export interface AccountingPage {
  title: string
  tabs: readonly { tab: TabName; label: string; capability: Capability }[]
}

export const AccountingPages: Readonly<Record<PageName, AccountingPage>> = {
  accounts: {
    title: 'Chart of Accounts',
    tabs: [
      { tab: 'accounts', label: 'Chart of Accounts', capability: 'accounts' },
      { tab: 'bank', label: 'Cash & Bank Accounts', capability: 'bank' },
    ],
  },
  bankPayments: {
    title: 'Bank Payments',
    tabs: [
      { tab: 'bankPayments', label: 'Bank Deposits', capability: 'bankPayments' },
      { tab: 'cheques', label: 'Cheques', capability: 'cheques' },
    ],
  },
  posting: { title: 'Account Posting', tabs: [{ tab: 'journal', label: 'Account Posting', capability: 'journal' }] },
  payments: { title: 'Payments', tabs: [{ tab: 'payments', label: 'Payments', capability: 'payments' }] },
  tax: { title: 'Remit Tax', tabs: [{ tab: 'tax', label: 'Remit Tax', capability: 'tax' }] },
  loans: { title: 'External Loans', tabs: [{ tab: 'loans', label: 'External Loans', capability: 'loans' }] },
}

// The open tab when permitted, else the first permitted one; null when none is.
export function permittedTab(page: AccountingPage, open: TabName | null, capabilities: Readonly<Record<Capability, boolean>>): TabName | null {
  const allowed = page.tabs.filter((entry) => capabilities[entry.capability])
  return allowed.find((entry) => entry.tab === open)?.tab ?? allowed.at(0)?.tab ?? null
}

// The service's own accounts keep their set-up.
export const LastLockedAccountId = 20
export const isEditableAccount = (accountId: number): boolean => accountId > LastLockedAccountId

export const AccountTypes = ['Operational', 'Cash', 'Bank'] as const

// The stages a cheque may move to next; a stage that needs payment
// authorisation only for users allowed to authorise.
export function nextChequeStages(stages: readonly ChequeStage[], current: number, canAuthorize: boolean): ChequeStage[] {
  const allowed = stages.find((stage) => stage.value === current)?.allowedNextStages ?? []
  return stages.filter((stage) => allowed.includes(stage.value) && (canAuthorize || !stage.requiresPaymentAuthorization))
}
