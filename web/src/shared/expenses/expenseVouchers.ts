import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { record } from '../../platform/api/memberNames.ts'
import { queryOf, type QueryValues } from './expenseQuery.ts'
import { Flag, listOf, Num, OptionalNum, pageOf, Text } from './expenseReaders.ts'

// The expense vouchers of a period: the expenses page lists them, and a held
// expense's approval reads them back to learn whether its commit landed.

const Voucher = record({
  journalId: Num,
  date: Text,
  receiptNo: Text,
  type: Text,
  typeId: Num,
  remarks: Text,
  transactor: Text,
  staff: Text,
  outlet: Text,
  store: Text,
  category: Text,
  amount: Num,
  approved: Flag,
  isPendingApproval: Flag,
  approvalSessionId: Text,
  payload: z.unknown().transform((value) => (typeof value === 'string' ? value : value === undefined || value === null ? '' : JSON.stringify(value))),
  isScheduled: Flag,
  scheduledTaskId: OptionalNum,
  scheduleStatus: OptionalNum,
  enteredBy: Text,
  enteredOn: Text,
})
export type ExpenseVoucher = z.output<typeof Voucher>
const Vouchers = z.preprocess(pageOf, record({ rows: listOf(Voucher) })).transform((page) => page.rows)

export type DetailsQuery = QueryValues & { from: string; to: string }

const details = endpoint({ method: 'GET', path: (query: string) => `/expenses/report-details${query}`, reply: Vouchers, label: 'Get Expense Details' })

export const getExpenseDetails = (query: DetailsQuery, signal?: AbortSignal): Promise<ExpenseVoucher[]> => details({ params: queryOf(query), signal })
