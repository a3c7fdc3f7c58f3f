import { momentOf } from './calendarDay.ts'

const pad = (value: number): string => String(value).padStart(2, '0')

export const MissingText = '—'

// DD/MM/YYYY HH:MM in local time; "—" when missing or unreadable.
export function dateTimeText(value: unknown): string {
  if (typeof value !== 'string' && typeof value !== 'number') return MissingText
  if (value === '') return MissingText
  const date = momentOf(value)
  if (Number.isNaN(date.getTime())) return MissingText
  return `${pad(date.getDate())}/${pad(date.getMonth() + 1)}/${String(date.getFullYear())} ${pad(date.getHours())}:${pad(date.getMinutes())}`
}

// The date part alone, DD/MM/YYYY.
export const dateText = (value: unknown): string => dateTimeText(value).slice(0, 10)
