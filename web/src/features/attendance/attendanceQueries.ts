import { useQuery } from '@tanstack/react-query'
import { AttendanceService, type AttendanceFilter } from './attendanceService.ts'
import { attendanceDayKeys, attendanceGroupKeys, attendanceLogKeys, attendanceStaffKeys, freeDayKeys, staffShiftKeys } from './queryKeys.ts'

const Minute = 60_000

export const useAttendanceStaff = () => useQuery({ queryKey: attendanceStaffKeys.lists(), queryFn: AttendanceService.staff, staleTime: Minute })
export const useAttendanceGroups = () => useQuery({ queryKey: attendanceGroupKeys.lists(), queryFn: AttendanceService.groups, staleTime: Minute })

export const useAttendanceDays = (filter: AttendanceFilter, enabled: boolean) =>
  useQuery({ queryKey: attendanceDayKeys.list(filter), queryFn: () => AttendanceService.days(filter), enabled })
export const useAttendanceLogs = (filter: AttendanceFilter, enabled: boolean) =>
  useQuery({ queryKey: attendanceLogKeys.list(filter), queryFn: () => AttendanceService.logs(filter), enabled })

export const useStaffShifts = (staffId: number | null) =>
  useQuery({ queryKey: staffShiftKeys.detail(staffId), queryFn: () => AttendanceService.shifts(staffId ?? 0), enabled: staffId !== null, retry: false })

export const useFreeDays = () => useQuery({ queryKey: freeDayKeys.lists(), queryFn: AttendanceService.freeDays })
export const useFreeDayHistory = (staffId: number) => useQuery({ queryKey: freeDayKeys.detail(staffId), queryFn: () => AttendanceService.freeDayHistory(staffId) })
