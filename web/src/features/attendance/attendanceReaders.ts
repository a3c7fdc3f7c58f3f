import { z } from 'zod'
import { record } from '../../platform/api/memberNames.ts'

const words = z.union([z.string(), z.number()]).transform(String).nullable().catch('').transform((value) => value ?? '')
const optionalWords = z.union([z.string(), z.number()]).transform(String).nullable().catch(null)
const count = z.coerce.number().catch(0)
const listOf = <T extends z.ZodType>(item: T) => z.array(item).nullable().catch([]).transform((items) => items ?? [])

const Schedule = record({ weekDayId: count, shift: count, timeIn: words, timeOut: words })
export type Schedule = z.output<typeof Schedule>

const AttendanceGroup = record({
  groupId: count,
  description: words,
  minutesOfGrace: count,
  numberOfSaturdays: count,
  numberOfSundays: count,
  schedules: listOf(Schedule),
})
export type AttendanceGroup = z.output<typeof AttendanceGroup>
export const AttendanceGroupList = listOf(AttendanceGroup)

const AttendanceStaff = record({ staffId: count, staff: words, groupId: z.coerce.number().nullable().catch(null), group: words, active: z.boolean().catch(false) })
export type AttendanceStaff = z.output<typeof AttendanceStaff>
export const AttendanceStaffList = listOf(AttendanceStaff)

const AttendanceDay = record({
  staffId: count,
  staff: words,
  date: words,
  shift: z.coerce.number().nullable().catch(null),
  expectedTimeIn: optionalWords,
  expectedTimeOut: optionalWords,
  firstClockIn: optionalWords,
  lastClockOut: optionalWords,
  minutesLate: count,
  latenessExempt: z.boolean().catch(false),
  minutesOvertime: count,
  overtimeExempt: z.boolean().catch(false),
  status: z.coerce.number().nullable().catch(null),
})
export type AttendanceDay = z.output<typeof AttendanceDay>
export const AttendanceDayList = listOf(AttendanceDay)

const AttendanceLog = record({ staffId: count, staff: words, attendanceId: optionalWords, time: words })
export type AttendanceLog = z.output<typeof AttendanceLog>
export const AttendanceLogList = listOf(AttendanceLog)

export const ImportReply = record({ imported: count, duplicatesSkipped: count })

const Assignment = record({ id: z.coerce.number().nullable().catch(null), date: words, shift: count })
export const ShiftScheduleReader = record({ editableAfter: optionalWords, assignments: listOf(Assignment) })
export type ShiftSchedule = z.output<typeof ShiftScheduleReader>

const FreeDaySummary = record({ staffId: count, staff: words, credit: count, debit: count, balance: count })
export type FreeDaySummary = z.output<typeof FreeDaySummary>
export const FreeDaySummaryList = listOf(FreeDaySummary)

const FreeDayEntry = record({ id: count, description: words, credit: count, used: count, balance: count, expiryDate: words, isSpecific: z.boolean().catch(false) })
export type FreeDayEntry = z.output<typeof FreeDayEntry>
export const FreeDayEntryList = listOf(FreeDayEntry)

export const GrantReply = record({ created: count })
