// A staff loan's states, roles and the checks of a new request.
export const LoanStatus = { pending: 0, approved: 1, disbursed: 2 } as const
const StatusNames: Record<number, string> = { 0: 'Pending', 1: 'Approved', 2: 'Disbursed' }
export const loanStatusText = (status: number): string => StatusNames[status] ?? 'Unknown'

export const LoanRoles = { create: 44, decide: 45 } as const

export type LoanAction = 'approve' | 'reject' | 'disburse'

// What a loan in this state offers a user who may decide on loans.
export function loanActions(status: number, hasRole: (role: number) => boolean): LoanAction[] {
  if (!hasRole(LoanRoles.decide)) return []
  if (status === LoanStatus.pending) return ['approve', 'reject']
  if (status === LoanStatus.approved) return ['disburse']
  return []
}

export interface LoanForm {
  staffId: string
  amount: string
  installment: string
  valueDate: string
  startDate: string
}

export interface LoanRequest {
  staffId: number
  amount: number
  installment: number
  valueDate: string
  startDate: string
}

export type LoanProblems = Partial<Record<keyof LoanForm, string>>

const MinimumAmount = 0.01
const amountOf = (text: string): number => (text.trim() === '' ? Number.NaN : Number(text))

// The request a form makes, or what is wrong with each field.
export function loanRequest(form: LoanForm): { request: LoanRequest } | { problems: LoanProblems } {
  const amount = amountOf(form.amount)
  const installment = amountOf(form.installment)
  const problems: LoanProblems = {}
  if (form.staffId === '') problems.staffId = 'Choose a staff member.'
  if (!(amount >= MinimumAmount)) problems.amount = 'Enter an amount of at least 0.01.'
  if (!(installment >= MinimumAmount)) problems.installment = 'Enter an installment of at least 0.01.'
  else if (amount >= MinimumAmount && installment > amount) problems.installment = 'The installment cannot be above the loan amount.'
  if (form.valueDate === '') problems.valueDate = 'Enter the value date.'
  if (form.startDate === '') problems.startDate = 'Enter the first repayment date.'
  if (Object.keys(problems).length > 0) return { problems }
  return { request: { staffId: Number(form.staffId), amount, installment, valueDate: form.valueDate, startDate: form.startDate } }
}
