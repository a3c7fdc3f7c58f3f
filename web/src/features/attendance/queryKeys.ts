import { keyFamily } from '../../platform/query/keyFamily.ts'

export const attendanceGroupKeys = keyFamily('attendance-groups')
export const attendanceStaffKeys = keyFamily('attendance-staff')
export const attendanceDayKeys = keyFamily('attendance-days')
export const attendanceLogKeys = keyFamily('attendance-logs')
export const staffShiftKeys = keyFamily('staff-shifts')
export const freeDayKeys = keyFamily('free-days')
