import type { Adjustment, AdjustmentBody } from './adjustmentService.ts'

// The status filter: Pending asks for unapplied inputs, Applied for applied ones, All for both.
export type AppliedFilter = 'pending' | 'applied' | 'all'
export const appliedQuery = (filter: AppliedFilter): boolean | undefined => (filter === 'all' ? undefined : filter === 'applied')

export const inputStatusText = (applied: boolean): string => (applied ? 'Applied' : 'Pending')

// The amount as the list shows it: an earning with "+", a deduction with "−".
export const adjustmentAmountText = (adjustment: Pick<Adjustment, 'credit' | 'debit'>, money: (amount: number) => string): string =>
  adjustment.debit > 0 ? `−${money(adjustment.debit)}` : `+${money(adjustment.credit)}`

export function matchesAdjustment(adjustment: Adjustment, search: string): boolean {
  const needle = search.trim().toLowerCase()
  return needle === '' || [adjustment.staff, adjustment.remarks, inputStatusText(adjustment.applied)].some((text) => text.toLowerCase().includes(needle))
}

export const ReasonLimit = 450

export interface AdjustmentForm {
  staffId: string
  type: 'earning' | 'deduction'
  amount: string
  remarks: string
  date: string
}

export type AdjustmentProblems = Partial<Record<keyof AdjustmentForm, string>>

// The body a form sends (the amount on its side, 0 on the other), or what is wrong.
export function adjustmentBody(form: AdjustmentForm): { body: AdjustmentBody } | { problems: AdjustmentProblems } {
  const amount = form.amount.trim() === '' ? Number.NaN : Number(form.amount)
  const remarks = form.remarks.trim()
  const problems: AdjustmentProblems = {}
  if (form.staffId === '') problems.staffId = 'Choose a staff member.'
  if (!(amount >= 0.01)) problems.amount = 'Enter an amount of at least 0.01.'
  if (remarks === '') problems.remarks = 'Enter the reason.'
  else if (remarks.length > ReasonLimit) problems.remarks = `A reason has at most ${String(ReasonLimit)} characters.`
  if (form.date === '') problems.date = 'Enter the effective date.'
  if (Object.keys(problems).length > 0) return { problems }
  const earning = form.type === 'earning'
  return { body: { staffId: Number(form.staffId), remarks, credit: earning ? amount : 0, debit: earning ? 0 : amount, date: form.date } }
}

// A record's form, or a held save's.
export const adjustmentForm = (adjustment: AdjustmentBody | null, today: string): AdjustmentForm =>
  adjustment === null
    ? { staffId: '', type: 'earning', amount: '', remarks: '', date: today }
    : {
        staffId: String(adjustment.staffId),
        type: adjustment.debit > 0 ? 'deduction' : 'earning',
        amount: String(adjustment.debit > 0 ? adjustment.debit : adjustment.credit),
        remarks: adjustment.remarks,
        date: adjustment.date.slice(0, 10),
      }
