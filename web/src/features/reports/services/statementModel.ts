import type { ReportRow } from './reportPage.ts'

const num = (value: unknown): number => {
  const number = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN
  return Number.isFinite(number) ? number : 0
}
const has = (value: unknown): boolean => value !== null && value !== undefined && value !== ''
const sum = (rows: readonly ReportRow[], pick: (row: ReportRow) => number): number => rows.reduce((total, row) => total + pick(row), 0)
const textOf = (row: ReportRow): string => [row.group, row.description, row.account].filter((part) => typeof part === 'string').join(' ').toLowerCase()
const mentions = (row: ReportRow, words: readonly string[]): boolean => words.some((word) => textOf(row).includes(word))
// The summary's own figure wins over the one computed from the rows.
const given = (summary: ReportRow | undefined, key: string, computed: number): number => (summary && has(summary[key]) ? num(summary[key]) : computed)

export const BalanceTolerance = 0.01
export const isBalanced = (difference: number): boolean => Math.abs(difference) < BalanceTolerance

export type IncomeSection = 'revenue' | 'cost' | 'expenses' | 'adjustments'

export function incomeSection(row: ReportRow): IncomeSection {
  if (typeof row.section === 'string' && row.section !== '') return row.section as IncomeSection
  if (mentions(row, ['stock', 'inventory', 'adjustment', 'variance', 'missing'])) return 'adjustments'
  // "Cost of sales" names sales too; it is a cost line.
  const costWords = mentions(row, ['cost of sales', 'cost of goods', 'cogs'])
  if (num(row.sales) !== 0 || (!costWords && mentions(row, ['revenue', 'sales', 'income']))) return 'revenue'
  if (num(row.cost) !== 0 || costWords) return 'cost'
  return 'expenses'
}

export const signedAmount = (row: ReportRow): number => (has(row.amount) ? num(row.amount) : num(row.sales) - num(row.cost) + num(row.credit) - num(row.debit))

export function incomeStatement(rows: readonly ReportRow[], summary?: ReportRow) {
  const sales = given(summary, 'sales', sum(rows, (row) => num(row.sales)))
  const cost = given(summary, 'cost', sum(rows, (row) => num(row.cost)))
  const grossProfit = given(summary, 'grossProfit', sales - cost)
  const expenses = sum(rows.filter((row) => incomeSection(row) === 'expenses'), (row) => Math.abs(signedAmount(row)))
  return {
    sales,
    cost,
    grossProfit,
    operatingProfit: given(summary, 'operatingProfit', grossProfit - expenses),
    netProfit: given(summary, 'netProfit', sum(rows, signedAmount)),
    sections: (['revenue', 'cost', 'expenses', 'adjustments'] as const).map((section) => ({ section, rows: rows.filter((row) => incomeSection(row) === section) })),
  }
}

export const shareOfSales = (value: number, sales: number): string => (sales === 0 ? '—' : `${(Math.round((value / sales) * 1000) / 10).toFixed(1)}%`)

export function cashFlow(rows: readonly ReportRow[], summary?: ReportRow) {
  const cashIn = given(summary, 'cashIn', sum(rows, (row) => num(row.debit)))
  const cashOut = given(summary, 'cashOut', sum(rows, (row) => num(row.credit)))
  const opening = given(summary, 'opening', 0)
  return { cashIn, cashOut, netMovement: given(summary, 'netMovement', cashOut - cashIn), opening, closing: given(summary, 'closing', opening + cashOut - cashIn) }
}

export function trialBalance(rows: readonly ReportRow[], summary?: ReportRow) {
  const debits = given(summary, 'totalDebits', sum(rows, (row) => num(row.debit)))
  const credits = given(summary, 'totalCredits', sum(rows, (row) => num(row.credit)))
  const difference = debits - credits
  const abnormal = rows.filter((row) => num(row.debit) < 0 || num(row.credit) < 0).length
  return { debits, credits, difference, abnormal, balanced: isBalanced(difference) }
}

export type SheetSection = 'assets' | 'liabilities' | 'equity'

export function sheetSection(row: ReportRow): SheetSection {
  if (typeof row.section === 'string' && row.section !== '') return row.section as SheetSection
  if (mentions(row, ['liabil', 'payable', 'creditor', 'accrual', 'tax'])) return 'liabilities'
  if (mentions(row, ['equity', 'capital', 'retained', 'drawing'])) return 'equity'
  return 'assets'
}

export function balanceSheet(rows: readonly ReportRow[], summary?: ReportRow) {
  const total = (section: SheetSection, sign: number) => sum(rows.filter((row) => sheetSection(row) === section), (row) => sign * signedAmount(row))
  const assets = given(summary, 'totalAssets', total('assets', -1))
  const liabilities = given(summary, 'totalLiabilities', total('liabilities', 1))
  const equity = given(summary, 'totalEquity', total('equity', 1))
  const difference = assets - liabilities - equity
  return { assets, liabilities, equity, liabilitiesAndEquity: liabilities + equity, difference, balanced: isBalanced(difference) }
}
