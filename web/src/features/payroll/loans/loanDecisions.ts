import { heldReadBack } from '../../../shared/humanResources/heldReadBack.ts'
import type { RecordWriteOptions } from '../../../shared/humanResources/useRecordWrite.ts'
import { LoanStatus } from './loanRules.ts'
import { LoanService, LoanWrites, type StaffLoan } from './loanService.ts'

export type LoanDecision = 'approve' | 'reject'

const Known: readonly number[] = Object.values(LoanStatus)

// The service knows neither decision by a key: after no answer the loans are
// read again. Approved (or since disbursed), the approval landed; gone from the
// list or in no state of a live loan, the rejection did.
const Decisions = {
  approve: { endpoint: LoanWrites.approve, done: 'Loan approved', reached: (loan?: StaffLoan) => loan?.status === LoanStatus.approved || loan?.status === LoanStatus.disbursed },
  reject: { endpoint: LoanWrites.reject, done: 'Loan rejected', reached: (loan?: StaffLoan) => loan === undefined || !Known.includes(loan.status) },
} as const

const readLoan = async ({ loanId }: { loanId: number }, signal: AbortSignal) => (await LoanService.loans({ signal })).find((loan) => loan.loanId === loanId)

// Approving or rejecting one Pending loan, told in payroll's fixed words; each
// loan's decision is an attempt of its own.
export function loanDecision(decision: LoanDecision, loanId: number, reload: () => Promise<unknown>, onSettled: () => void): RecordWriteOptions<{ loanId: number }, unknown> {
  const { endpoint, done, reached } = Decisions[decision]
  return {
    endpoint,
    kind: `staff-loan-${decision}`,
    scope: String(loanId),
    send: ({ loanId: target, ...key }, signal) => LoanService[decision](target, key, signal),
    readBack: heldReadBack(readLoan, reached, null, 'the staff loans'),
    reload,
    success: done,
    failure: 'Unable to change the loan status',
    refusal: 'fixed',
    onDone: onSettled,
    onRefused: onSettled,
  }
}
