import type { ConsumableProduct } from './expenseService.ts'
import { coverageEnd, upcomingDueDates, type FrequencyId } from './schedulePreview.ts'

export const PaymentModes = [
  { id: 0, name: 'Cash' },
  { id: 4, name: 'Bank Transfer' },
  { id: 1, name: 'Card' },
  { id: 2, name: 'Cheque' },
  { id: 3, name: 'Credit (Payable)' },
] as const
const Cash = 0
const Credit = 3

export type EntryKind = 'general' | 'prepaid'

export interface LineDraft {
  key: number
  // The stored line an edit changes; a new line has none.
  expenseId?: number
  stockId?: number | null
  itemId: string
  cost: string
  quantity: string
}

export interface ExpenseDraft {
  kind: EntryKind
  date: string
  transactorId: string
  outletId: string
  paymentMode: number
  paymentAccountId: string
  expenseAccountId: string
  amortizationAccountId: string
  receiptNo: string
  remarks: string
  lines: LineDraft[]
  // Prepaid coverage.
  periods: string
  coverageFrequency: Exclude<FrequencyId, 1>
  startDate: string
  // Recurring.
  recurring: boolean
  scheduleName: string
  frequency: FrequencyId
  dueRule: string
  endDate: string
}

export const blankLine = (key: number): LineDraft => ({ key, itemId: '', cost: '', quantity: '1' })

export const newDraft = (kind: EntryKind, today: string, outletId: string): ExpenseDraft => ({
  kind,
  date: today,
  transactorId: '',
  outletId,
  paymentMode: Cash,
  paymentAccountId: '',
  expenseAccountId: '',
  amortizationAccountId: '',
  receiptNo: '',
  remarks: '',
  lines: [blankLine(1)],
  periods: '1',
  coverageFrequency: 2,
  startDate: today,
  recurring: false,
  scheduleName: '',
  frequency: 2,
  dueRule: 'first',
  endDate: '',
})

export interface ValidLine {
  expenseId: number
  itemId: number
  cost: number
  quantity: number
  stockId: number | null
}

// A line counts only with a category, a cost above 0 and a quantity above 0.
export const validLines = (lines: readonly LineDraft[]): ValidLine[] =>
  lines
    .map((line) => ({ expenseId: line.expenseId ?? 0, itemId: Number(line.itemId), cost: Number(line.cost), quantity: Number(line.quantity), stockId: line.stockId ?? null }))
    .filter((line) => line.itemId > 0 && line.cost > 0 && line.quantity > 0)

export const WholeQuantitiesText = 'Quantities must be whole numbers.'

// Why the lines cannot go: none that counts, or a quantity that is not whole.
export function linesRefusal(lines: readonly LineDraft[]): string | null {
  const counted = validLines(lines)
  if (counted.length === 0) return 'Add at least one valid expense line.'
  return counted.some((line) => !Number.isInteger(line.quantity)) ? WholeQuantitiesText : null
}

export const linesTotal = (lines: readonly ValidLine[]): number => lines.reduce((sum, line) => sum + line.cost * line.quantity, 0)

// The consumable products linked to each expense category a line names.
export type LinkedProducts = ReadonlyMap<number, readonly ConsumableProduct[]>
export const NoLinkedProducts: LinkedProducts = new Map()

// The products a line may be drawn from: those of its category that name their stock.
export const productsFor = (linked: LinkedProducts, itemId: string): readonly ConsumableProduct[] =>
  (linked.get(Number(itemId)) ?? []).filter((product) => product.stockId !== null)

// A line of a category with linked products is one of them, so it must say which.
const lacksProduct = (line: ValidLine, linked: LinkedProducts): boolean => line.stockId === null && productsFor(linked, String(line.itemId)).length > 0

// The first reason the entry cannot go, in the order the user is told.
export function draftRefusal(draft: ExpenseDraft, hasOutlets: boolean, linked: LinkedProducts = NoLinkedProducts): string | null {
  const prepaid = draft.kind === 'prepaid'
  const lines = linesRefusal(draft.lines)
  if (lines !== null) return lines
  if (draft.expenseAccountId === '') return 'Select an expense account.'
  if (prepaid && draft.amortizationAccountId === '') return 'Select an amortization expense account.'
  if (draft.paymentMode === Credit && draft.transactorId === '') return 'Select a vendor (Paid To) for credit expenses.'
  if ((prepaid || (draft.paymentMode !== Cash && draft.paymentMode !== Credit)) && draft.paymentAccountId === '') return 'Select a payment account.'
  if (hasOutlets && draft.outletId === '') return 'Select an outlet.'
  if (validLines(draft.lines).some((line) => lacksProduct(line, linked))) return 'Select a product for consumable items.'
  return null
}

// Date fields travel as the day at midnight.
export const dayValue = (date: string): string => `${date}T00:00:00`
const idOrNull = (value: string): number | null => (value === '' ? null : Number(value))

export const parseDay = (date: string): Date => {
  const [year, month, day] = date.split('-').map(Number)
  return new Date(year, month - 1, day)
}
const dayString = (date: Date): string =>
  `${String(date.getFullYear())}-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`

export const periodsOf = (draft: ExpenseDraft): number => Math.max(1, Math.floor(Number(draft.periods) || 1))

export const coverageEndOf = (draft: ExpenseDraft): string => dayString(coverageEnd(parseDay(draft.startDate), periodsOf(draft), draft.coverageFrequency))

// "EXP-" and the date as eight digits, "-" and a number from 1000 to 9999.
export const generatedReceiptNo = (date: string, random = Math.random): string => `EXP-${date.replaceAll('-', '')}-${String(1000 + Math.floor(random() * 9000))}`

export function expenseBody(draft: ExpenseDraft, outletName: string, now: Date): Record<string, unknown> {
  const prepaid = draft.kind === 'prepaid'
  const expenseType = prepaid ? (draft.recurring ? 3 : 1) : draft.recurring ? 2 : 0
  const body: Record<string, unknown> = {
    expenseType,
    date: dayValue(draft.date),
    transactorId: idOrNull(draft.transactorId),
    receiptNo: draft.receiptNo.trim() === '' ? null : draft.receiptNo.trim(),
    remarks: draft.remarks,
    paymentMode: draft.paymentMode,
    expenseAccountId: idOrNull(draft.expenseAccountId),
    paymentAccountId: idOrNull(draft.paymentAccountId),
    outletId: idOrNull(draft.outletId),
    outletName,
    items: validLines(draft.lines),
  }
  if (prepaid) Object.assign(body, { periods: periodsOf(draft), frequency: draft.coverageFrequency, startDate: dayValue(draft.startDate), amortizationAccountId: idOrNull(draft.amortizationAccountId) })
  if (!draft.recurring) return body
  const scheduleName = draft.scheduleName.trim() || draft.remarks
  const endDate = draft.endDate === '' ? null : dayValue(draft.endDate)
  if (prepaid) return { ...body, scheduleName, startDate: dayValue(draft.startDate), endDate }
  const first = upcomingDueDates(draft.frequency, draft.dueRule, now, draft.endDate === '' ? null : parseDay(draft.endDate), 1).at(0) ?? now
  return { ...body, scheduleName, frequency: draft.frequency, startDate: dayValue(dayString(first)), endDate }
}

export const paymentModeName = (mode: number | null): string => PaymentModes.find((entry) => entry.id === mode)?.name ?? ''

// What an edit sends: the date, the vendor, the remarks and the lines.
export const updateBody = (draft: Pick<ExpenseDraft, 'date' | 'transactorId' | 'remarks' | 'lines'>): Record<string, unknown> => ({
  date: dayValue(draft.date),
  transactorId: idOrNull(draft.transactorId),
  remarks: draft.remarks,
  items: validLines(draft.lines),
})

// What posting a pending scheduled run sends.
export const postLogBody = (draft: ExpenseDraft): Record<string, unknown> => ({
  date: dayValue(draft.date),
  transactorId: idOrNull(draft.transactorId),
  remarks: draft.remarks,
  receiptNo: draft.receiptNo.trim() === '' ? null : draft.receiptNo.trim(),
  expenseAccountId: idOrNull(draft.expenseAccountId),
  paymentAccountId: idOrNull(draft.paymentAccountId),
  paymentMode: draft.paymentMode,
  outletId: idOrNull(draft.outletId),
  items: validLines(draft.lines),
})
