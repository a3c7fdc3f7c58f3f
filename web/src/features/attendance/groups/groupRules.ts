import type { AttendanceGroup } from '../attendanceReaders.ts'
import { Shift, workingShiftName, WorkingShifts } from '../attendanceRules.ts'
import type { GroupBody } from '../attendanceService.ts'
import { enabledShifts } from '../shiftRules.ts'

export const WeekDays = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'] as const
export const GraceChoices = [0, 5, 10, 15, 20, 25, 30] as const
export const WeekendChoices = [0, 1, 2, 3, 4] as const

export const graceText = (group: AttendanceGroup): string => `${String(group.minutesOfGrace)} min`
export const weekendText = (group: AttendanceGroup): string => `${String(group.numberOfSaturdays)} Sat / ${String(group.numberOfSundays)} Sun`
export const shiftsText = (group: AttendanceGroup): string => enabledShifts(group).map(workingShiftName).join(', ')

export const sortedGroups = (groups: readonly AttendanceGroup[], ascending: boolean): AttendanceGroup[] =>
  [...groups].sort((a, b) => (ascending ? 1 : -1) * a.description.localeCompare(b.description))

// Times keyed by `${weekDayId}-${shift}`, in hours and minutes.
export type GroupTimes = Record<string, { timeIn: string; timeOut: string }>

export interface GroupForm {
  description: string
  minutesOfGrace: number
  numberOfSaturdays: number
  numberOfSundays: number
  shifts: number[]
  times: GroupTimes
}

export const timeKey = (weekDayId: number, shift: number): string => `${String(weekDayId)}-${String(shift)}`
const cut = (time: string): string => time.slice(0, 5)

// A new group works Morning only; an existing one the shifts of its schedules.
// Every weekday and shift has times: the saved ones, else the shift's defaults.
export function groupForm(group: AttendanceGroup | null): GroupForm {
  const times: GroupTimes = {}
  for (const shift of WorkingShifts)
    for (const weekDayId of WeekDays.keys()) {
      const saved = group?.schedules.find((entry) => entry.weekDayId === weekDayId && entry.shift === shift.shift)
      times[timeKey(weekDayId, shift.shift)] = saved ? { timeIn: cut(saved.timeIn), timeOut: cut(saved.timeOut) } : { timeIn: shift.timeIn, timeOut: shift.timeOut }
    }
  const shifts = group === null ? [Shift.morning] : enabledShifts(group)
  return {
    description: group?.description ?? '',
    minutesOfGrace: group?.minutesOfGrace ?? 5,
    numberOfSaturdays: group?.numberOfSaturdays ?? 0,
    numberOfSundays: group?.numberOfSundays ?? 0,
    shifts: group !== null && shifts.length === 0 ? [Shift.morning] : shifts,
    times,
  }
}

// The body of a save, or why it cannot be sent.
export function groupBody(form: GroupForm): { body: GroupBody } | { problem: string } {
  const description = form.description.trim()
  if (description === '') return { problem: 'Enter the group name' }
  if (description.length > 50) return { problem: 'Group names must be 50 characters or fewer' }
  if (form.shifts.length === 0) return { problem: 'Select at least one attendance shift' }
  const schedules = [...WeekDays.keys()].flatMap((weekDayId) =>
    [...form.shifts].sort((a, b) => a - b).map((shift) => {
      const { timeIn, timeOut } = form.times[timeKey(weekDayId, shift)]
      return { weekDayId, shift, timeIn: `${timeIn}:00`, timeOut: `${timeOut}:00` }
    }),
  )
  if (schedules.some((entry) => entry.timeIn === ':00' || entry.timeOut === ':00')) return { problem: 'Enter a time in and a time out for every day' }
  const { minutesOfGrace, numberOfSaturdays, numberOfSundays } = form
  return { body: { description, minutesOfGrace, numberOfSaturdays, numberOfSundays, schedules } }
}
