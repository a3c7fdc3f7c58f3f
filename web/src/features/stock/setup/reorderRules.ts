// Reorder generation: the evaluation period and what a request needs.

export type FilterMode = 'all' | 'department' | 'category' | 'manufacturer'

export interface ReorderDraft {
  evaluationStartDate: string
  evaluationEndDate: string
  horizonDays: string
  leadTimeDays: string
  filterMode: FilterMode
  filterId: string
  scope: 0 | 2
}

export interface ReorderRequest {
  evaluationStartDate: string
  evaluationEndDate: string
  horizonDays: number
  leadTimeDays: number
  filterMode: FilterMode
  filterId: string
  scope: 0 | 2
}

const DayMs = 86_400_000

const isoOf = (date: Date): string => `${String(date.getFullYear())}-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`
const dayNumber = (iso: string): number | null => {
  if (!/^\d{4}-\d{2}-\d{2}$/.test(iso)) return null
  const [year, month, day] = iso.split('-').map(Number)
  const time = Date.UTC(year, month - 1, day)
  return Number.isNaN(time) ? null : time / DayMs
}

export interface Period {
  start: string
  end: string
}

// The last `days` days, today counted as one of them.
export function lastDays(days: number, today: Date): Period {
  const start = new Date(today.getFullYear(), today.getMonth(), today.getDate() - (days - 1))
  return { start: isoOf(start), end: isoOf(today) }
}

export function lastDecember(today: Date): Period {
  const year = today.getFullYear() - 1
  return { start: `${String(year)}-12-01`, end: `${String(year)}-12-31` }
}

export const ReorderPresets: readonly { label: string; period: (today: Date) => Period }[] = [
  { label: 'Last 30 days', period: (today) => lastDays(30, today) },
  { label: 'Last 3 months', period: (today) => lastDays(90, today) },
  { label: 'Last year', period: (today) => lastDays(365, today) },
  { label: 'Last December', period: lastDecember },
]

// Whole days from start to end, both counted; 0 when the range is not valid.
export function dayCount(start: string, end: string): number {
  const from = dayNumber(start)
  const to = dayNumber(end)
  if (from === null || to === null || to < from) return 0
  return to - from + 1
}

export const dayCountText = (days: number): string => (days > 0 ? `${String(days)} days selected` : 'Choose a valid date range')

export function defaultReorderDraft(today: Date): ReorderDraft {
  const { start, end } = lastDays(30, today)
  return { evaluationStartDate: start, evaluationEndDate: end, horizonDays: '30', leadTimeDays: '7', filterMode: 'all', filterId: '', scope: 0 }
}

const wholeIn = (text: string, low: number, high: number): number | null => {
  if (!/^\d+$/.test(text.trim())) return null
  const value = Number(text)
  return value >= low && value <= high ? value : null
}

// The request to send, or null while the draft is not one that may be sent.
export function reorderRequest(draft: ReorderDraft): ReorderRequest | null {
  const horizonDays = wholeIn(draft.horizonDays, 1, 3650)
  const leadTimeDays = wholeIn(draft.leadTimeDays, 1, 365)
  if (dayCount(draft.evaluationStartDate, draft.evaluationEndDate) <= 0 || horizonDays === null || leadTimeDays === null) return null
  if (draft.filterMode !== 'all' && draft.filterId === '') return null
  return { ...draft, horizonDays, leadTimeDays, filterId: draft.filterMode === 'all' ? '' : draft.filterId }
}
