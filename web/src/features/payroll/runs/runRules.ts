import type { PayrollRun, Wage, WageItem } from './runReaders.ts'

// A run's states and what each allows.
export const RunStatus = { pending: 0, approved: 1, completed: 2 } as const
const StatusNames: Record<number, string> = { 0: 'Pending', 1: 'Approved', 2: 'Completed' }
export const runStatusText = (status: number): string => StatusNames[status] ?? 'Unknown'

export const RunRoles = { ignore: 47, approveAndPay: 48 } as const

export const canApprove = (run: PayrollRun, hasRole: (role: number) => boolean): boolean => run.status === RunStatus.pending && hasRole(RunRoles.approveAndPay)
export const canRecordPayment = (run: PayrollRun, hasRole: (role: number) => boolean): boolean => run.status === RunStatus.approved && hasRole(RunRoles.approveAndPay)
export const canIgnoreItem = (run: PayrollRun, item: WageItem, hasRole: (role: number) => boolean): boolean =>
  run.status === RunStatus.pending && item.canBeIgnored && hasRole(RunRoles.ignore)

export interface RunBank {
  bankId: number | null
  name: string
}

// The distinct payroll banks of a run's wages, each paid from one account.
export function runBanks(wages: readonly Wage[]): RunBank[] {
  const banks = new Map<string, RunBank>()
  for (const wage of wages) {
    const key = String(wage.bankId)
    if (!banks.has(key)) banks.set(key, { bankId: wage.bankId, name: wage.bank || 'Unconfigured payroll bank' })
  }
  return [...banks.values()]
}

export interface RunPayment {
  payrollBankId: number | null
  cashAccountId: number
}

// One payment per bank, or null while a bank has no account chosen.
export function runPayments(banks: readonly RunBank[], chosen: Readonly<Record<string, number | undefined>>): RunPayment[] | null {
  const payments: RunPayment[] = []
  for (const bank of banks) {
    const account = chosen[String(bank.bankId)]
    if (account === undefined) return null
    payments.push({ payrollBankId: bank.bankId, cashAccountId: account })
  }
  return payments
}

// The accounts a sent payment chose, bank by bank.
export const chosenAccounts = (payments: readonly RunPayment[]): Record<string, number> => Object.fromEntries(payments.map((payment) => [String(payment.payrollBankId), payment.cashAccountId]))

// The payroll month of a first-of-month date: "March 2024".
export function monthText(valueDate: string): string {
  const match = /^(\d{4})-(\d{2})/.exec(valueDate)
  if (!match) return valueDate
  const date = new Date(Number(match[1]), Number(match[2]) - 1, 1)
  return date.toLocaleDateString('en-GB', { month: 'long', year: 'numeric' })
}
