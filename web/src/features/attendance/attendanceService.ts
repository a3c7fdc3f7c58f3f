import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { humanResourcesRead as read, humanResourcesRemove, humanResourcesSave, humanResourcesWrite as write, queryOf } from '../../shared/humanResources/humanResourcesService.ts'
import {
  AttendanceDayList,
  AttendanceGroupList,
  AttendanceLogList,
  AttendanceStaffList,
  FreeDayEntryList,
  FreeDaySummaryList,
  GrantReply,
  ImportReply,
  ShiftScheduleReader,
  type Schedule,
} from './attendanceReaders.ts'

export interface AttendanceFilter {
  staffId: number | null
  from: string
  to: string
}

export interface GroupBody {
  description: string
  minutesOfGrace: number
  numberOfSaturdays: number
  numberOfSundays: number
  schedules: Schedule[]
}

export interface ShiftsBody {
  staffId: number
  assignments: { date: string; shift: number }[]
}

export interface ImportBody {
  device: number
  content: string
}

export interface GrantBody {
  staffIds: number[]
  description: string
  numberOfDays: number
  isSpecific: boolean
  expiryDate: string
}

const filterOf = ({ staffId, from, to }: AttendanceFilter) => ({ staffId, from, to })

const groups = read('attendance-groups', AttendanceGroupList)
const saveGroup = humanResourcesSave('attendance-groups')
const deleteGroup = humanResourcesRemove('attendance-groups')
const staff = read('attendance-staff', AttendanceStaffList)
const days = read((filter: AttendanceFilter) => `attendance${queryOf(filterOf(filter))}`, AttendanceDayList)
const logs = read((filter: AttendanceFilter) => `attendance-logs${queryOf(filterOf(filter))}`, AttendanceLogList)
const importLogs = write('POST', 'attendance-logs', ImportReply)
const shifts = read((staffId: number) => `staff-shifts${queryOf({ staffId })}`, ShiftScheduleReader)
const saveShifts = write('PUT', 'staff-shifts', Acknowledged)
const freeDays = read('free-days', FreeDaySummaryList)
const freeDayHistory = read((staffId: number) => `free-days/${String(staffId)}`, FreeDayEntryList)
const grantFreeDays = write('POST', 'free-days', GrantReply)

// The writes as their endpoints declare them, for `useWrite`.
export const AttendanceWrites = { saveGroup, deleteGroup, importLogs, saveShifts, grantFreeDays } as const

export const AttendanceService = {
  // Read as a query (given its signal) and to read a group's save back.
  groups: (context?: { signal?: AbortSignal }) => groups({ signal: context?.signal }),
  // Sent only through the write road, which adds its key to the body.
  saveGroup,
  staff: () => staff(),
  days: (filter: AttendanceFilter) => days({ params: filter }),
  logs: (filter: AttendanceFilter, signal?: AbortSignal) => logs({ params: filter, signal }),
  // Sent only through the write road, which adds its key to the body.
  importLogs: (body: ImportBody, signal: AbortSignal) => importLogs({ body, signal }),
  shifts: (staffId: number, signal?: AbortSignal) => shifts({ params: staffId, signal }),
  saveShifts: (body: ShiftsBody, signal: AbortSignal) => saveShifts({ body, signal }),
  freeDays: () => freeDays(),
  freeDayHistory: (staffId: number) => freeDayHistory({ params: staffId }),
  // Moves free-day credits: sent only through the keyed write, which adds its key.
  grantFreeDays: (body: GrantBody, signal: AbortSignal) => grantFreeDays({ body, signal }),
} as const
