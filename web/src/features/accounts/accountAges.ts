// How long ago a day was, for the list's date columns; `today` is the local day.
const dayOf = (value: string | undefined): Date | null => {
  if (value === undefined || value === '') return null
  // A bare date is a local day, not midnight in London.
  const bare = /^(\d{4})-(\d{2})-(\d{2})$/.exec(value)
  if (bare) return new Date(Number(bare[1]), Number(bare[2]) - 1, Number(bare[3]))
  const date = new Date(value)
  return Number.isNaN(date.getTime()) ? null : new Date(date.getFullYear(), date.getMonth(), date.getDate())
}

const DayMs = 86_400_000

// "today", "1 day ago", "<n> days ago".
export function daysAgoText(value: string | undefined, today: Date): string {
  const day = dayOf(value)
  if (day === null) return ''
  const start = new Date(today.getFullYear(), today.getMonth(), today.getDate())
  const days = Math.max(0, Math.round((start.getTime() - day.getTime()) / DayMs))
  if (days === 0) return 'today'
  return days === 1 ? '1 day ago' : `${String(days)} days ago`
}

const monthsBetween = (from: Date, to: Date): number => {
  const months = (to.getFullYear() - from.getFullYear()) * 12 + to.getMonth() - from.getMonth()
  return to.getDate() < from.getDate() ? months - 1 : months
}

// "this month", else "<y> yr(s) <m> mo(s)" with an empty part left out.
export function accountAgeText(value: string | undefined, today: Date): string {
  const day = dayOf(value)
  if (day === null) return ''
  const months = Math.max(0, monthsBetween(day, today))
  if (months === 0) return 'this month'
  const years = Math.floor(months / 12)
  const rest = months % 12
  return [years > 0 && `${String(years)} ${years === 1 ? 'yr' : 'yrs'}`, rest > 0 && `${String(rest)} ${rest === 1 ? 'mo' : 'mos'}`].filter(Boolean).join(' ')
}

// Whole years of age on `today`.
export function ageInYears(value: string | undefined, today: Date): number | null {
  const day = dayOf(value)
  if (day === null) return null
  return Math.floor(monthsBetween(day, today) / 12)
}
