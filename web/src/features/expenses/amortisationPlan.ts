import type { AmortizationPlan } from './expenseService.ts'

export type DayState = 'posted' | 'due' | 'upcoming'

export interface PlanDay {
  date: string
  amount: number
  state: DayState
}

export interface PlanMonth {
  key: string
  label: string
  days: PlanDay[]
  posted: number
  due: number
  upcoming: number
  amount: number
}

const dayKey = (date: Date): string =>
  `${String(date.getFullYear())}-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`

const monthName = new Intl.DateTimeFormat('en-GB', { month: 'long', year: 'numeric' })

// A day not yet posted is due once its date has come, else it is upcoming.
export function dayState(entry: { date: string; posted: boolean }, today: Date): DayState {
  if (entry.posted) return 'posted'
  return entry.date.slice(0, 10) <= dayKey(today) ? 'due' : 'upcoming'
}

// The plan's days, month by month, in date order.
export function planMonths(plan: AmortizationPlan, today: Date): PlanMonth[] {
  const months = new Map<string, PlanMonth>()
  const days = [...plan.schedule].sort((a, b) => a.date.localeCompare(b.date))
  for (const entry of days) {
    const key = entry.date.slice(0, 7)
    let month = months.get(key)
    if (month === undefined) {
      const [year, number] = key.split('-').map(Number)
      month = { key, label: monthName.format(new Date(year, number - 1, 1)), days: [], posted: 0, due: 0, upcoming: 0, amount: 0 }
      months.set(key, month)
    }
    const state = dayState(entry, today)
    month.days.push({ date: entry.date.slice(0, 10), amount: entry.amount, state })
    month[state] += 1
    month.amount += entry.amount
  }
  return [...months.values()]
}

// The month shown open first: the first with days due, else the first with a
// day from today on, else the last.
export function openedMonth(months: readonly PlanMonth[], today: Date): string | null {
  const withDue = months.find((month) => month.due > 0)
  if (withDue) return withDue.key
  const ahead = months.find((month) => month.days.some((day) => day.date >= dayKey(today)))
  return (ahead ?? months.at(-1))?.key ?? null
}
