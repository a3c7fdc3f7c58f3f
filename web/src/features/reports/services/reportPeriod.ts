export interface Period {
  from: string
  to: string
}

const pad = (value: number): string => String(value).padStart(2, '0')

export const localDate = (date: Date): string => `${String(date.getFullYear())}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`
export const localDateTime = (date: Date): string => `${localDate(date)}T${pad(date.getHours())}:${pad(date.getMinutes())}:${pad(date.getSeconds())}`

// Date-time inputs hold minutes; the values for inputs.
export function todayInputs(now = new Date()): Period {
  return { from: `${localDate(now)}T00:00`, to: `${localDate(now)}T23:59` }
}

export function monthToDateInputs(now = new Date()): Period {
  const first = new Date(now.getFullYear(), now.getMonth(), 1)
  return { from: `${localDate(first)}T00:00`, to: `${localDate(now)}T23:59` }
}

export function monthToDateDates(now = new Date()): Period {
  return { from: localDate(new Date(now.getFullYear(), now.getMonth(), 1)), to: localDate(now) }
}

// A minute-precision start is sent with ":00" and an end with ":59".
export function sentPeriod(period: Period): Period {
  const withSeconds = (value: string, seconds: string) => (/T\d\d:\d\d$/.test(value) ? `${value}:${seconds}` : value)
  return { from: withSeconds(period.from, '00'), to: withSeconds(period.to, '59') }
}

export interface PreviousPeriod {
  previous: Period
  trailingWeek: Period
  label: 'vs yesterday' | 'vs previous period'
}

// The window of the same length ending one second before the start, and the week before it.
export function previousPeriod(period: Period): PreviousPeriod | null {
  const from = new Date(period.from)
  const to = new Date(period.to)
  if (Number.isNaN(from.getTime()) || Number.isNaN(to.getTime()) || to < from) return null
  const length = to.getTime() - from.getTime()
  const end = new Date(from.getTime() - 1000)
  const start = new Date(end.getTime() - length)
  const weekStart = new Date(from.getFullYear(), from.getMonth(), from.getDate() - 7, from.getHours(), from.getMinutes(), from.getSeconds())
  return {
    previous: { from: localDateTime(start), to: localDateTime(end) },
    trailingWeek: { from: localDateTime(weekStart), to: localDateTime(end) },
    label: localDate(from) === localDate(to) ? 'vs yesterday' : 'vs previous period',
  }
}

export interface Trend {
  direction: 'pos' | 'neg' | 'flat'
  text: string
}

export function trendOf(value: number, previous: number, format: (amount: number) => string, label: string): Trend {
  const difference = value - previous
  const direction = difference > 0 ? 'pos' : difference < 0 ? 'neg' : 'flat'
  const arrow = direction === 'pos' ? '↑' : direction === 'neg' ? '↓' : '→'
  return { direction, text: `${arrow} ${format(Math.abs(difference))} ${label}` }
}

export const sevenDayAverage = (weekTotal: number, format: (amount: number) => string): string => `7-day daily avg ${format(weekTotal / 7)}`

export const displayDateTime = (value: string): string => {
  const date = new Date(value)
  return Number.isNaN(date.getTime()) ? value : `${pad(date.getDate())}/${pad(date.getMonth() + 1)}/${String(date.getFullYear())} ${pad(date.getHours())}:${pad(date.getMinutes())}`
}
