import { z } from 'zod'
import { readReply } from '../../../platform/api/readReply.ts'
import { record } from '../../../platform/api/memberNames.ts'
import { HumanResourcesService as HR } from '../../../shared/humanResources/humanResourcesService.ts'
import type { LoanRequest } from './loanRules.ts'

const words = z.union([z.string(), z.number()]).transform(String).nullable().catch('').transform((value) => value ?? '')
const amount = z.coerce.number().catch(0)
const listOf = <T extends z.ZodType>(item: T) => z.array(item).nullable().catch([]).transform((items) => items ?? [])

const StaffLoanReader = record({
  loanId: z.coerce.number(),
  staffId: z.coerce.number().catch(0),
  staff: words,
  amount,
  installment: amount,
  amountPaid: amount,
  valueDate: words,
  startDate: words,
  status: z.coerce.number().catch(-1),
})
export type StaffLoan = z.output<typeof StaffLoanReader>

const loanPath = (loanId: number, action: string): string => `payroll/loans/${String(loanId)}/${action}`

export const LoanService = {
  loans: async () => readReply(listOf(StaffLoanReader), await HR.get('payroll/loans'), 'Staff loans'),
  create: (request: LoanRequest) => HR.post('payroll/loans', request),
  approve: (loanId: number) => HR.post(loanPath(loanId, 'approve')),
  reject: (loanId: number) => HR.post(loanPath(loanId, 'reject')),
  // Moves money: sent only through the keyed write, which adds its key.
  disburse: (loanId: number, body: object, signal: AbortSignal) => HR.post(loanPath(loanId, 'disburse'), body, undefined, signal),
} as const
