import { envelope, problem, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'

// Attendance in the fake business service: three payroll staff in two groups,
// device logs read as "attendance ID <tab> date and time" lines, daily
// attendance derived from the logs, shifts and free days per member.
export interface AttendanceData {
  groups: { groupId: number; description: string; minutesOfGrace: number; numberOfSaturdays: number; numberOfSundays: number; schedules: { weekDayId: number; shift: number; timeIn: string; timeOut: string }[] }[]
  staff: { staffId: number; staff: string; attendanceId: string; groupId: number; active: boolean }[]
  logs: { staffId: number; time: string }[]
  shifts: Record<string, { editableAfter: string | null; assignments: { id: number; date: string; shift: number }[] }>
  // Staff whose shifts fail to load.
  failShiftLoads: number[]
  grants: { staffId: number; description: string; credit: number; used: number; expiryDate: string; isSpecific: boolean; idempotencyKey: unknown }[]
  dropReplies: string[]
  nextId: number
}

const weekdays = (shift: number, timeIn: string, timeOut: string) => [1, 2, 3, 4, 5].map((weekDayId) => ({ weekDayId, shift, timeIn, timeOut }))

export const attendanceData = (): AttendanceData => ({
  groups: [
    { groupId: 1, description: 'Head office', minutesOfGrace: 5, numberOfSaturdays: 0, numberOfSundays: 0, schedules: weekdays(0, '08:00:00', '17:00:00') },
    { groupId: 2, description: 'Warehouse', minutesOfGrace: 10, numberOfSaturdays: 2, numberOfSundays: 0, schedules: [...weekdays(0, '08:00:00', '17:00:00'), ...weekdays(2, '20:00:00', '05:00:00')] },
  ],
  staff: [
    { staffId: 1, staff: 'Ann Okafor', attendanceId: '101', groupId: 1, active: true },
    { staffId: 2, staff: 'Tunde Bakare', attendanceId: '102', groupId: 2, active: true },
    { staffId: 3, staff: 'Chidi Obi', attendanceId: '103', groupId: 2, active: false },
  ],
  logs: [],
  shifts: {},
  failShiftLoads: [],
  grants: [],
  dropReplies: [],
  nextId: 500,
})

const Base = '/human-resources'
const dayOf = (time: string) => time.slice(0, 10)
const minutesOf = (time: string) => Number(time.slice(11, 13)) * 60 + Number(time.slice(14, 16))
const inPeriod = (date: string, query: URLSearchParams) => (!query.get('from') || date >= String(query.get('from'))) && (!query.get('to') || date <= String(query.get('to')))
const forStaff = (staffId: number, query: URLSearchParams) => !query.get('staffId') || String(staffId) === query.get('staffId')

function days(data: AttendanceData, query: URLSearchParams) {
  const byDay = new Map<string, string[]>()
  for (const log of data.logs) {
    const key = `${String(log.staffId)}|${dayOf(log.time)}`
    byDay.set(key, [...(byDay.get(key) ?? []), log.time].sort())
  }
  return [...byDay.entries()].flatMap(([key, times]) => {
    const [staffId, date] = [Number(key.split('|')[0]), key.split('|')[1]]
    const member = data.staff.find((entry) => entry.staffId === staffId)
    if (!member || !forStaff(staffId, query) || !inPeriod(date, query)) return []
    const late = Math.max(0, minutesOf(times[0]) - 8 * 60)
    const over = times.length > 1 ? Math.max(0, minutesOf(times[times.length - 1]) - 17 * 60) : 0
    return [{ staffId, staff: member.staff, date, shift: 0, expectedTimeIn: '08:00:00', expectedTimeOut: '17:00:00', firstClockIn: times[0], lastClockOut: times.length > 1 ? times[times.length - 1] : null, minutesLate: late, latenessExempt: false, minutesOvertime: over, overtimeExempt: false, status: 0 }]
  })
}

function importLogs(data: AttendanceData, content: string) {
  let imported = 0
  let duplicatesSkipped = 0
  for (const line of content.split(/\r?\n/)) {
    const [attendanceId = '', time = ''] = line.split('\t').map((part) => part.trim())
    const member = data.staff.find((entry) => entry.attendanceId === attendanceId)
    if (!member || !/^\d{4}-\d{2}-\d{2} \d{2}:\d{2}/.test(time)) continue
    const at = time.replace(' ', 'T')
    if (data.logs.some((log) => log.staffId === member.staffId && log.time === at)) duplicatesSkipped++
    else {
      data.logs.push({ staffId: member.staffId, time: at })
      imported++
    }
  }
  return { imported, duplicatesSkipped }
}

const summaries = (data: AttendanceData) =>
  data.staff.flatMap((member) => {
    const grants = data.grants.filter((grant) => grant.staffId === member.staffId)
    const credit = grants.reduce((sum, grant) => sum + grant.credit, 0)
    const debit = grants.reduce((sum, grant) => sum + grant.used, 0)
    return grants.length === 0 ? [] : [{ staffId: member.staffId, staff: member.staff, credit, debit, balance: credit - debit }]
  })

export const attendanceRoutes: FakeRoute<AttendanceData>[] = [
  { method: 'GET', path: `${Base}/attendance-groups`, answer: (data) => envelope(data.groups) },
  {
    method: 'POST',
    path: `${Base}/attendance-groups`,
    answer: (data, { body }) => {
      const groupId = data.nextId++
      data.groups.push({ ...(body as Omit<AttendanceData['groups'][number], 'groupId'>), groupId })
      return envelope(groupId)
    },
  },
  {
    method: 'PUT',
    path: `${Base}/attendance-groups/:id`,
    answer: (data, { params, body }) => {
      const index = data.groups.findIndex((group) => String(group.groupId) === params.id)
      if (index < 0) return problem(404, 'Attendance group not found.')
      data.groups[index] = { ...(body as Omit<AttendanceData['groups'][number], 'groupId'>), groupId: data.groups[index].groupId }
      return envelope(true)
    },
  },
  {
    method: 'DELETE',
    path: `${Base}/attendance-groups/:id`,
    answer: (data, { params }) => {
      if (data.staff.some((member) => String(member.groupId) === params.id)) return problem(409, 'The group is assigned to staff.')
      data.groups = data.groups.filter((group) => String(group.groupId) !== params.id)
      return envelope(true)
    },
  },
  {
    method: 'GET',
    path: `${Base}/attendance-staff`,
    answer: (data) => envelope(data.staff.map(({ staffId, staff, groupId, active }) => ({ staffId, staff, groupId, group: data.groups.find((group) => group.groupId === groupId)?.description ?? '', active }))),
  },
  { method: 'GET', path: `${Base}/attendance`, answer: (data, { query }) => envelope(days(data, query)) },
  {
    method: 'GET',
    path: `${Base}/attendance-logs`,
    answer: (data, { query }) =>
      envelope(
        data.logs
          .filter((log) => forStaff(log.staffId, query) && inPeriod(dayOf(log.time), query))
          .map((log) => {
            const member = data.staff.find((entry) => entry.staffId === log.staffId)
            return { staffId: log.staffId, staff: member?.staff ?? '', attendanceId: member?.attendanceId ?? null, time: log.time }
          }),
      ),
  },
  {
    method: 'POST',
    path: `${Base}/attendance-logs`,
    answer: (data, { body }) => {
      if (typeof body.content !== 'string' || typeof body.device !== 'number') return problem(400, 'A device and the file text are required.')
      return envelope(importLogs(data, body.content))
    },
  },
  {
    method: 'GET',
    path: `${Base}/staff-shifts`,
    answer: (data, { query }) => {
      const staffId = Number(query.get('staffId'))
      if (data.failShiftLoads.includes(staffId)) return problem(500, 'The shifts could not be read.')
      return envelope(data.shifts[String(staffId)] ?? { editableAfter: null, assignments: [] })
    },
  },
  {
    method: 'PUT',
    path: `${Base}/staff-shifts`,
    answer: (data, { body }) => {
      const key = String(body.staffId)
      const kept = data.shifts[key] ?? { editableAfter: null, assignments: [] }
      const editableAfter = kept.editableAfter
      const assignments = (body.assignments as { date: string; shift: number }[] | undefined) ?? []
      if (editableAfter !== null && assignments.some((entry) => entry.date <= editableAfter)) return problem(400, 'Finalized payroll dates cannot be changed.')
      const finalised = kept.assignments.filter((entry) => editableAfter !== null && entry.date <= editableAfter)
      data.shifts[key] = { editableAfter, assignments: [...finalised, ...assignments.map((entry) => ({ id: data.nextId++, ...entry }))] }
      return envelope(true)
    },
  },
  { method: 'GET', path: `${Base}/free-days`, answer: (data) => envelope(summaries(data)) },
  {
    method: 'GET',
    path: `${Base}/free-days/:staffId`,
    answer: (data, { params }) =>
      envelope(data.grants.flatMap((grant, index) => (String(grant.staffId) === params.staffId ? [{ id: index + 1, description: grant.description, credit: grant.credit, used: grant.used, balance: grant.credit - grant.used, expiryDate: grant.expiryDate, isSpecific: grant.isSpecific }] : []))),
  },
  {
    method: 'POST',
    path: `${Base}/free-days`,
    answer: (data, { body }) => {
      const staffIds = (body.staffIds as number[] | undefined) ?? []
      if (staffIds.length === 0) return problem(400, 'Select a payroll staff member')
      for (const staffId of staffIds) {
        data.grants.push({ staffId, description: String(body.description), credit: Number(body.numberOfDays), used: 0, expiryDate: String(body.expiryDate), isSpecific: body.isSpecific === true, idempotencyKey: body.idempotencyKey })
      }
      return unlessDropped(data.dropReplies, 'POST /free-days', envelope({ created: staffIds.length }))
    },
  },
]
