// Payroll runs in the fake business service: a generated run pays three staff
// through two payroll banks; approving and completing take effect.
type WageItem = { itemId: number; remarks: string; credit: number; debit: number; canBeIgnored: boolean; ignored?: boolean }
type Wage = { wageId: number; staff: string; bankId: number | null; bank: string; accountNo: string; items: WageItem[] }

export interface PayrollData {
  runs: {
    payrollId: number
    valueDate: string
    status: number
    wages: Wage[]
  }[]
  // Whom a run pays, and by what items.
  payees: (Omit<Wage, 'wageId' | 'items'> & { items: Omit<WageItem, 'itemId'>[] })[]
  // Each completion as received, with its key.
  payments: { payrollId: number; payrollBankId: number | null; cashAccountId: number; idempotencyKey: unknown }[]
  banks: { bankId: number; code: string; name: string }[]
  pensionManagers: { id: number; code: string; name: string }[]
  // Codes of the masters assigned to payroll staff, which cannot be deleted.
  assigned: string[]
  staff: { staffId: number; staff: string; outlet: string; bankId: number; bank: string; accountNo: string; attendanceGroupId: number; attendanceGroup: string; pensionManagerId: number | null; pensionManager: string; pensionAccountNo: string; pensionExempt: boolean; salary: number; premiums: unknown[] }[]
  candidates: { staffId: number; staff: string; outlet: string }[]
  premiums: { premiumId: number; description: string }[]
  // Staff with wages in past payrolls, who cannot be removed.
  wageHistory: number[]
  loans: { loanId: number; staffId: number; staff: string; amount: number; installment: number; amountPaid: number; valueDate: string; startDate: string; status: number }[]
  adjustments: { adjustmentId: number; staffId: number; staff: string; remarks: string; credit: number; debit: number; date: string; applied: boolean }[]
  exemptions: { id: number; staffId: number; staff: string; description: string; type: number; date: string; applied: boolean }[]
  // Each disbursal as received, with its key.
  disbursals: { loanId: number; idempotencyKey: unknown }[]
  dropReplies: string[]
  nextId: number
}
