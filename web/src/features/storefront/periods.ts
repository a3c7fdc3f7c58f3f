import type { Period } from './orderDeskService.ts'

export type PresetDays = 7 | 30 | 90
export const PresetPeriods: readonly PresetDays[] = [7, 30, 90]

export interface PeriodChoice extends Period {
  // The preset's days, or null for a period the user set.
  days: PresetDays | null
}

const DayMs = 86_400_000

// The calendar date of a moment on the UTC clock, as ISO text.
export const utcDate = (at: number): string => new Date(at).toISOString().slice(0, 10)

export const presetPeriod = (days: PresetDays, now = Date.now()): PeriodChoice => ({ days, from: utcDate(now - days * DayMs), to: utcDate(now) })

export const periodLabel = (choice: PeriodChoice): string => (choice.days === null ? 'Custom' : `${String(choice.days)} days`)

// A date edited by hand: `from` never after `to`, `to` never after today (UTC).
export function customPeriod(current: PeriodChoice, edit: Partial<Period>, now = Date.now()): PeriodChoice {
  const today = utcDate(now)
  let to = edit.to ?? current.to
  if (to > today) to = today
  let from = edit.from ?? current.from
  if (from > to) from = to
  return { days: null, from, to }
}
