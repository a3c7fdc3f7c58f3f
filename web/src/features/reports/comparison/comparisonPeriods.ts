import { localDate } from '../services/reportPeriod.ts'
import type { ReportRow } from '../services/reportPage.ts'

export const MaxPeriods = 12

export interface ComparisonPeriod {
  label: string
  from: string
  to: string
}

// The current month to date and the whole previous month.
export function initialPeriods(now = new Date()): ComparisonPeriod[] {
  return [
    { label: 'Current month', from: localDate(new Date(now.getFullYear(), now.getMonth(), 1)), to: localDate(now) },
    { label: 'Previous month', from: localDate(new Date(now.getFullYear(), now.getMonth() - 1, 1)), to: localDate(new Date(now.getFullYear(), now.getMonth(), 0)) },
  ]
}

// Another period for today, unless twelve are already chosen.
export function withAddedPeriod(periods: readonly ComparisonPeriod[], now = new Date()): ComparisonPeriod[] | null {
  if (periods.length >= MaxPeriods) return null
  return [...periods, { label: `Period ${String(periods.length + 1)}`, from: localDate(now), to: localDate(now) }]
}

const netOf = (row: ReportRow): number => (typeof row.net === 'number' && Number.isFinite(row.net) ? row.net : 0)

// The returned period with the largest net, the first of equals.
export function highestPeriod(rows: readonly ReportRow[]): ReportRow | null {
  return rows.reduce<ReportRow | null>((best, row) => (best === null || netOf(row) > netOf(best) ? row : best), null)
}
