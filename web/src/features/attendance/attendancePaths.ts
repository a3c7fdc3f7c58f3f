export const AttendanceBase = '/operations/attendance'
