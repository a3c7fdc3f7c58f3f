import { isoDate } from '../../platform/export/csv.ts'
import type { AttendanceGroup, ShiftSchedule } from './attendanceReaders.ts'
import { Shift } from './attendanceRules.ts'

export interface ShiftRow {
  key: string
  date: string
  shift: number
  // Added on this page, so bound by the first date a new row may take.
  added: boolean
}

const dayOf = (value: string): string => value.slice(0, 10)

export function dayAfter(date: string): string {
  const next = new Date(`${dayOf(date)}T00:00:00Z`)
  next.setUTCDate(next.getUTCDate() + 1)
  return next.toISOString().slice(0, 10)
}

// The day after the last finalised date, or today, whichever is later.
export function firstNewDate(editableAfter: string | null, today = isoDate()): string {
  if (editableAfter === null) return today
  const after = dayAfter(editableAfter)
  return after > today ? after : today
}

// The shifts a member's group works, in shift order.
export function enabledShifts(group: AttendanceGroup | undefined): number[] {
  return [...new Set((group?.schedules ?? []).map((entry) => entry.shift))].filter((shift) => shift !== Shift.offDay).sort((a, b) => a - b)
}

export const shiftChoices = (enabled: readonly number[]): number[] => [...enabled, Shift.offDay]

// The rows the page may change: those dated after the last finalised date.
export function editableRows(schedule: ShiftSchedule): ShiftRow[] {
  const after = schedule.editableAfter === null ? null : dayOf(schedule.editableAfter)
  return schedule.assignments
    .filter((assignment) => after === null || dayOf(assignment.date) > after)
    .map((assignment, index) => ({ key: `saved-${String(assignment.id ?? index)}`, date: dayOf(assignment.date), shift: assignment.shift, added: false }))
    .sort((a, b) => a.date.localeCompare(b.date))
}

export const newRow = (key: string, editableAfter: string | null, enabled: readonly number[], today?: string): ShiftRow => ({
  key,
  date: firstNewDate(editableAfter, today),
  shift: enabled.at(0) ?? Shift.offDay,
  added: true,
})

// Why the rows cannot be saved, or null.
export function shiftRowsProblem(rows: readonly ShiftRow[], editableAfter: string | null, today?: string): string | null {
  const first = firstNewDate(editableAfter, today)
  const after = editableAfter === null ? null : dayOf(editableAfter)
  if (rows.some((row) => row.date === '' || (after !== null && row.date <= after) || (row.added && row.date < first))) return 'Finalized payroll dates cannot be changed.'
  const dates = rows.map((row) => row.date)
  if (new Set(dates).size !== dates.length) return 'A staff member can only have one shift per date'
  return null
}

export const shiftsBody = (staffId: number, rows: readonly ShiftRow[]) => ({ staffId, assignments: rows.map(({ date, shift }) => ({ date, shift })) })
