import { z } from 'zod'
import { record } from '../../../platform/api/memberNames.ts'

const words = z.union([z.string(), z.number()]).transform(String).nullable().catch('').transform((value) => value ?? '')
const amount = z.coerce.number().catch(0)
const listOf = <T extends z.ZodType>(item: T) => z.array(item).nullable().catch([]).transform((items) => items ?? [])

const WageItem = record({ itemId: z.coerce.number().catch(0), remarks: words, credit: amount, debit: amount, canBeIgnored: z.boolean().catch(false) })
export type WageItem = z.output<typeof WageItem>
const Wage = record({
  wageId: z.coerce.number().catch(0),
  staff: words,
  bankId: z.coerce.number().nullable().catch(null),
  bank: words,
  accountNo: words,
  netPay: amount,
  items: listOf(WageItem),
})
export type Wage = z.output<typeof Wage>

export const PayrollRunReader = record({
  payrollId: z.coerce.number().nullable().catch(null),
  valueDate: words,
  staffCount: z.coerce.number().catch(0),
  totalAllowance: amount,
  totalDeduction: amount,
  netPay: amount,
  status: z.coerce.number().catch(0),
  wages: listOf(Wage),
})
export type PayrollRun = z.output<typeof PayrollRunReader>
export const PayrollRunListReader = listOf(PayrollRunReader)

// The generate call's answer: the new run's id, bare or in a record.
export const GeneratedIdReader = z.union([z.coerce.number(), record({ payrollId: z.coerce.number() }).transform((reply) => reply.payrollId), record({ id: z.coerce.number() }).transform((reply) => reply.id)])
