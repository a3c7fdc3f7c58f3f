import { readReply } from '../../platform/api/readReply.ts'
import { HumanResourcesService as HR } from '../../shared/humanResources/humanResourcesService.ts'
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

export interface GrantBody {
  staffIds: number[]
  description: string
  numberOfDays: number
  isSpecific: boolean
  expiryDate: string
}

const filterOf = ({ staffId, from, to }: AttendanceFilter) => ({ staffId, from, to })

export const AttendanceService = {
  groups: async () => readReply(AttendanceGroupList, await HR.get('attendance-groups'), 'Get Attendance Groups'),
  saveGroup: (groupId: number | null, body: GroupBody) => HR.save('attendance-groups', groupId, body),
  deleteGroup: (groupId: number) => HR.delete(`attendance-groups/${String(groupId)}`),
  staff: async () => readReply(AttendanceStaffList, await HR.get('attendance-staff'), 'Get Attendance Staff'),
  days: async (filter: AttendanceFilter) => readReply(AttendanceDayList, await HR.get('attendance', filterOf(filter)), 'Get Attendance'),
  logs: async (filter: AttendanceFilter) => readReply(AttendanceLogList, await HR.get('attendance-logs', filterOf(filter)), 'Get Attendance Logs'),
  importLogs: async (body: { device: number; content: string }) => readReply(ImportReply, await HR.post('attendance-logs', body), 'Import Attendance Logs'),
  shifts: async (staffId: number) => readReply(ShiftScheduleReader, await HR.get('staff-shifts', { staffId }), 'Get Staff Shifts'),
  saveShifts: (body: { staffId: number; assignments: { date: string; shift: number }[] }) => HR.put('staff-shifts', body),
  freeDays: async () => readReply(FreeDaySummaryList, await HR.get('free-days'), 'Get Free Days'),
  freeDayHistory: async (staffId: number) => readReply(FreeDayEntryList, await HR.get(`free-days/${String(staffId)}`), 'Get Free Day History'),
  // Moves free-day credits: sent only through the keyed write, which adds its key.
  grantFreeDays: async (body: GrantBody, signal: AbortSignal) => readReply(GrantReply, await HR.post('free-days', body, undefined, signal), 'Grant Free Days'),
} as const
