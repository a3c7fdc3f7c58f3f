import type { DataColumn } from '../../../kit/dataPage/index.ts'
import type { AttendanceDay, AttendanceLog } from '../attendanceReaders.ts'
import { daySearchText, hoursAndMinutes, logSearchText, minutesText, Missing, serviceDayText, spanText, statusText, workingShiftName } from '../attendanceRules.ts'

const DayColumns: DataColumn<AttendanceDay>[] = [
  { key: 'date', header: 'Date', render: (row) => serviceDayText(row.date) },
  { key: 'staff', header: 'Staff', render: (row) => <bdi>{row.staff}</bdi> },
  { key: 'shift', header: 'Shift', render: (row) => workingShiftName(row.shift) },
  { key: 'expected', header: 'Expected', render: (row) => spanText(row.expectedTimeIn, row.expectedTimeOut) },
  { key: 'actual', header: 'Actual', render: (row) => spanText(row.firstClockIn, row.lastClockOut) },
  { key: 'late', header: 'Late', render: (row) => minutesText(row.minutesLate, row.latenessExempt) },
  { key: 'overtime', header: 'Overtime', render: (row) => minutesText(row.minutesOvertime, row.overtimeExempt) },
  { key: 'status', header: 'Status', render: (row) => statusText(row.status) },
]

const LogColumns: DataColumn<AttendanceLog>[] = [
  { key: 'staff', header: 'Staff', render: (row) => <bdi>{row.staff}</bdi> },
  { key: 'attendanceId', header: 'Attendance ID', render: (row) => row.attendanceId ?? Missing },
  { key: 'date', header: 'Date', render: (row) => serviceDayText(row.time) },
  { key: 'time', header: 'Time', render: (row) => hoursAndMinutes(row.time) ?? Missing },
]

// The two views of the attendance tab: the rows of a load, narrowed by the search.
export const Views = {
  daily: { columns: DayColumns, searchText: daySearchText, emptyTitle: 'No scheduled attendance' },
  logs: { columns: LogColumns, searchText: logSearchText, emptyTitle: 'No attendance logs' },
} as const
