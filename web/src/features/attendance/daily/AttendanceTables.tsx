import type { UseQueryResult } from '@tanstack/react-query'
import { DataPage, type DataColumn } from '../../../kit/dataPage/index.ts'
import type { AttendanceDay, AttendanceLog } from '../attendanceReaders.ts'
import { daySearchText, hoursAndMinutes, logSearchText, matches, minutesText, Missing, serviceDayText, spanText, statusText, workingShiftName } from '../attendanceRules.ts'

const EmptyHint = 'Import a device file or change the filters.'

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

export function DailyTable({ load, search }: { load: UseQueryResult<AttendanceDay[]>; search: string }) {
  const rows = (load.data ?? []).filter((row) => matches(daySearchText(row), search))
  return (
    <DataPage.Table
      columns={DayColumns}
      rows={rows}
      getRowKey={(row) => `${String(row.staffId)}-${row.date}`}
      isLoading={load.isPending}
      isError={load.isError}
      error={load.error}
      onRetry={() => void load.refetch()}
      emptyTitle="No scheduled attendance"
      emptyDescription={EmptyHint}
    />
  )
}

export function LogTable({ load, search }: { load: UseQueryResult<AttendanceLog[]>; search: string }) {
  const rows = (load.data ?? []).filter((row) => matches(logSearchText(row), search))
  return (
    <DataPage.Table
      columns={LogColumns}
      rows={rows}
      getRowKey={(row, index) => `${String(row.staffId)}-${row.time}-${String(index)}`}
      isLoading={load.isPending}
      isError={load.isError}
      error={load.error}
      onRetry={() => void load.refetch()}
      emptyTitle="No attendance logs"
      emptyDescription={EmptyHint}
    />
  )
}
