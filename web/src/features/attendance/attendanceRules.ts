import { fileProblem, type FileRule } from '../../platform/files/fileCheck.ts'
import { dayText, plural } from '../../shared/format/formatters.ts'
import type { AttendanceDay, AttendanceLog } from './attendanceReaders.ts'

export const Missing = '—'

// The working shifts; "Off day" exists only in shift assignments.
export const Shift = { morning: 0, afternoon: 1, night: 2, offDay: 3 } as const
export const WorkingShifts = [
  { shift: Shift.morning, name: 'Morning', timeIn: '08:00', timeOut: '17:00' },
  { shift: Shift.afternoon, name: 'Afternoon', timeIn: '12:00', timeOut: '20:00' },
  { shift: Shift.night, name: 'Night', timeIn: '20:00', timeOut: '05:00' },
] as const

export const workingShiftName = (shift: number | null): string => WorkingShifts.find((entry) => entry.shift === shift)?.name ?? Missing
export const assignedShiftName = (shift: number): string => (shift === Shift.offDay ? 'Off day' : workingShiftName(shift))

const Statuses = ['Present', 'Absent', 'Off day'] as const
export const statusText = (status: number | null): string => (status === null ? Missing : (Statuses[status] ?? Missing))

// Hours and minutes of a time of day or of a date and time.
export function hoursAndMinutes(value: string | null): string | null {
  if (value === null) return null
  const match = /(?:T|\s|^)(\d{1,2}):(\d{2})/.exec(value)
  return match ? `${match[1].padStart(2, '0')}:${match[2]}` : null
}

export function spanText(start: string | null, end: string | null): string {
  const from = hoursAndMinutes(start)
  const to = hoursAndMinutes(end)
  return from === null && to === null ? Missing : `${from ?? Missing} – ${to ?? Missing}`
}

export const minutesText = (minutes: number, exempt: boolean): string => (minutes === 0 ? Missing : `${String(minutes)} min${exempt ? ' · exempt' : ''}`)

// A service date ("2026-12-16" or with a time) as the day it names, in local time.
export const serviceDayText = (value: string): string => (/^\d{4}-\d{2}-\d{2}/.test(value) ? dayText(`${value.slice(0, 10)}T00:00:00`) : Missing)

export const daySearchText = (day: AttendanceDay): string => `${day.staff} ${day.date} ${day.status === null ? '' : String(day.status)}`
export const logSearchText = (log: AttendanceLog): string => `${log.staff} ${log.attendanceId ?? ''} ${log.time}`
export const matches = (text: string, search: string): boolean => text.toLowerCase().includes(search.trim().toLowerCase())

// The device layouts an import may name.
export const DeviceLayouts = ['ZKTeco', 'Realand', 'Fingerprint Time Attendance Recorder C108U', 'Timmy', 'Yoko', 'Yoko by name'] as const

export const AttendanceFile: FileRule = {
  extensions: ['.txt', '.tsv', '.dat'],
  types: ['text/plain', 'text/tab-separated-values'],
  content: 'text',
  maxBytes: 10_000_000,
  wrongType: 'Choose a tab-delimited text file (.txt, .tsv or .dat)',
  tooLarge: 'Attendance files must be 10 MB or smaller',
}

// Why a chosen file cannot be sent, or null.
export async function attendanceFileProblem(file: File | null): Promise<string | null> {
  return file === null ? 'Select an attendance file' : fileProblem(file, AttendanceFile)
}

export function importedText({ imported, duplicatesSkipped }: { imported: number; duplicatesSkipped: number }): string {
  const skipped = duplicatesSkipped > 0 ? `; ${plural(duplicatesSkipped, 'duplicate')} skipped` : ''
  return `${plural(imported, 'attendance log')} imported${skipped}`
}
