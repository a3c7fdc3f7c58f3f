import { z } from 'zod'
import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { record } from '../../../platform/api/memberNames.ts'
import { humanResourcesRead as read, humanResourcesWrite as write } from '../../../shared/humanResources/humanResourcesService.ts'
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

const loanPath = (action: string) => (loanId: number): string => `payroll/loans/${String(loanId)}/${action}`

const loans = read('payroll/loans', listOf(StaffLoanReader))
const create = write('POST', 'payroll/loans', Acknowledged)
const approve = write('POST', loanPath('approve'), Acknowledged)
const reject = write('POST', loanPath('reject'), Acknowledged)
const disburse = write('POST', loanPath('disburse'), Acknowledged)

// The writes as their endpoints declare them, for `useWrite`.
export const LoanWrites = { create, approve, reject, disburse } as const

export const LoanService = {
  // Read as a query (given its signal) and to read a write back.
  loans: (context?: { signal?: AbortSignal }) => loans({ signal: context?.signal }),
  create: (request: LoanRequest) => create({ body: request }),
  // Sent only through the write road, which adds its key to the body.
  approve: (loanId: number, body: object, signal: AbortSignal) => approve({ params: loanId, body, signal }),
  reject: (loanId: number, body: object, signal: AbortSignal) => reject({ params: loanId, body, signal }),
  // Moves money: sent only through the keyed write, which adds its key.
  disburse: (loanId: number, body: object, signal: AbortSignal) => disburse({ params: loanId, body, signal }),
} as const
