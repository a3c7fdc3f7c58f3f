// When a recurring expense falls due, and what the form previews of it.

export const Frequency = { weekly: 1, monthly: 2, quarterly: 3, yearly: 4 } as const
export type FrequencyId = (typeof Frequency)[keyof typeof Frequency]

export const FrequencyNames: readonly { id: FrequencyId; name: string }[] = [
  { id: 1, name: 'Weekly' },
  { id: 2, name: 'Monthly' },
  { id: 3, name: 'Quarterly' },
  { id: 4, name: 'Yearly' },
]

const Weekdays = ['sun', 'mon', 'tue', 'wed', 'thu', 'fri', 'sat'] as const
const WeekdayNames = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday']
const nth = (day: number): string => `${String(day)}${day === 1 ? 'st' : 'th'} of month`

// The due-date rules offered for each frequency, in order.
export const DueRules: Readonly<Record<FrequencyId, readonly { value: string; label: string }[]>> = {
  1: [1, 2, 3, 4, 5, 6, 0].map((day) => ({ value: Weekdays[day], label: `Every ${WeekdayNames[day]}` })),
  2: [
    { value: 'first', label: 'First day of month' },
    { value: 'last', label: 'Last day of month' },
    ...[1, 5, 10, 15, 20, 25].map((day) => ({ value: String(day), label: nth(day) })),
  ],
  3: [
    { value: 'first', label: 'First day of quarter' },
    { value: 'last', label: 'Last day of quarter' },
    { value: '15', label: '15th of first month' },
  ],
  4: [
    { value: 'first', label: 'Jan 1' },
    { value: 'last', label: 'Dec 31' },
    { value: 'jan15', label: 'Jan 15' },
    { value: 'jul1', label: 'Jul 1' },
  ],
}

export const NoUpcomingText = 'No upcoming dates within the selected range.'

const MonthsPerPeriod: Readonly<Record<FrequencyId, number>> = { 1: 0, 2: 1, 3: 3, 4: 12 }

const day = (date: Date): Date => new Date(date.getFullYear(), date.getMonth(), date.getDate())
const lastDayOf = (year: number, month: number): number => new Date(year, month + 1, 0).getDate()
// A day of a month, clamped to the month's last day.
const dayOfMonth = (year: number, month: number, wanted: number): Date => new Date(year, month, Math.min(wanted, lastDayOf(year, month)))

// The rule's due date in the period that starts in this month.
function dueIn(frequency: FrequencyId, rule: string, year: number, month: number): Date | null {
  const span = MonthsPerPeriod[frequency]
  if (rule === 'first') return new Date(year, month, 1)
  if (rule === 'last') return dayOfMonth(year, month + span - 1, 31)
  if (frequency === Frequency.yearly) {
    const periodYear = new Date(year, month, 1).getFullYear()
    return rule === 'jan15' ? new Date(periodYear, 0, 15) : rule === 'jul1' ? new Date(periodYear, 6, 1) : null
  }
  const wanted = Number(rule)
  return Number.isInteger(wanted) && wanted >= 1 ? dayOfMonth(year, month, wanted) : null
}

// The month the current period starts in: this month, this quarter's first, January.
const periodStart = (frequency: FrequencyId, today: Date): number =>
  frequency === Frequency.quarterly ? today.getMonth() - (today.getMonth() % 3) : frequency === Frequency.yearly ? 0 : today.getMonth()

// The next due dates of a recurring general expense, from today (included)
// and not after the end date.
export function upcomingDueDates(frequency: FrequencyId, rule: string, today: Date, end: Date | null, count = 3): Date[] {
  const from = day(today)
  const last = end === null ? null : day(end)
  const within = (date: Date): boolean => date >= from && (last === null || date <= last)
  const dates: Date[] = []
  if (frequency === Frequency.weekly) {
    const weekday = Weekdays.indexOf(rule as (typeof Weekdays)[number])
    if (weekday < 0) return []
    const first = new Date(from.getFullYear(), from.getMonth(), from.getDate() + ((weekday - from.getDay() + 7) % 7))
    for (let step = 0; step < 200 && dates.length < count; step += 1) {
      const date = new Date(first.getFullYear(), first.getMonth(), first.getDate() + step * 7)
      if (last !== null && date > last) break
      dates.push(date)
    }
    return dates
  }
  const start = periodStart(frequency, from)
  for (let step = 0; step < 60 && dates.length < count; step += 1) {
    const date = dueIn(frequency, rule, from.getFullYear(), start + step * MonthsPerPeriod[frequency])
    if (date === null) return []
    if (last !== null && date > last) break
    if (within(date)) dates.push(date)
  }
  return dates
}

// The end of the coverage that starts on `start`: periods × one month, a
// quarter or a year (prepaid coverage is never weekly).
export const coverageEnd = (start: Date, periods: number, frequency: Exclude<FrequencyId, 1>): Date =>
  dayOfMonth(start.getFullYear(), start.getMonth() + periods * MonthsPerPeriod[frequency], start.getDate())

// A repeated prepaid expense: the ends of its successive coverages.
export function coverageEnds(start: Date, periods: number, frequency: Exclude<FrequencyId, 1>, end: Date | null, count = 3): Date[] {
  const ends: Date[] = []
  for (let run = 1; run <= count; run += 1) {
    const date = coverageEnd(start, periods * run, frequency)
    if (end !== null && date > day(end)) break
    ends.push(date)
  }
  return ends
}

export const coverageLabel = (periods: number, frequency: FrequencyId): string => {
  const unit = frequency === Frequency.quarterly ? 'quarter' : frequency === Frequency.yearly ? 'year' : 'month'
  return `Every ${String(periods)} ${unit}${periods === 1 ? '' : 's'}`
}

const shortDay = new Intl.DateTimeFormat('en-GB', { day: 'numeric', month: 'short', year: 'numeric' })
export const previewDate = (date: Date): string => shortDay.format(date)

export const previewText = (dates: readonly Date[]): string => (dates.length === 0 ? NoUpcomingText : dates.map(previewDate).join(' · '))
