import { recordsReadBack, type ReadBack } from '../../shared/attemptKeys/index.ts'
import { ExpenseService, type CreatedExpense, type ExpenseVoucher } from './expenseService.ts'
import { ConsumableJournalType } from './voucherModel.ts'

// The service knows an expense or a consumable use by no key: the vouchers of
// its day show whether one with its remarks, outlet and total landed.

interface Line {
  cost?: unknown
  quantity?: unknown
}

const hundredths = (value: number): number => Math.round(value * 100)

const bodyTotal = (body: Record<string, unknown>): number =>
  (Array.isArray(body.items) ? (body.items as Line[]) : []).reduce((sum, line) => sum + Number(line.cost ?? 0) * Number(line.quantity ?? 0), 0)

const text = (value: unknown): string => (typeof value === 'string' ? value : '')

// The vouchers of the body's day that match it, each read as what identifies it.
async function matching(body: Record<string, unknown>, signal: AbortSignal, consumable: boolean): Promise<ExpenseVoucher[]> {
  const day = text(body.date).slice(0, 10)
  const vouchers = await ExpenseService.getExpenseDetails({ from: day, to: day }, signal)
  return vouchers.filter(
    (voucher) =>
      voucher.date.slice(0, 10) === day &&
      voucher.remarks === text(body.remarks) &&
      voucher.outlet === text(body.outletName) &&
      hundredths(voucher.amount) === hundredths(bodyTotal(body)) &&
      (voucher.typeId === ConsumableJournalType) === consumable,
  )
}

const identity = (voucher: ExpenseVoucher) => ({ journalId: voucher.journalId, isPendingApproval: voucher.isPendingApproval, approvalSessionId: voucher.approvalSessionId })

export const expenseReadBack: ReadBack<Record<string, unknown>, CreatedExpense> = recordsReadBack(
  async (body, signal) => (await matching(body, signal, false)).map(identity),
  (found) => found,
  'the expense vouchers of that day',
)

export const consumableReadBack: ReadBack<Record<string, unknown>, { journalId: number }> = recordsReadBack(
  async (body, signal) => (await matching(body, signal, true)).map((voucher) => ({ journalId: voucher.journalId })),
  (found) => found,
  'the expense vouchers of that day',
)
