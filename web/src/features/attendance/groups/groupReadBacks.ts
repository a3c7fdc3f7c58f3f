import { sameBody } from '../../../shared/attemptKeys/index.ts'
import { removedReadBack, savedReadBack } from '../../../shared/humanResources/heldReadBack.ts'
import type { AttendanceGroup, Schedule } from '../attendanceReaders.ts'
import { AttendanceService, type GroupBody } from '../attendanceService.ts'

const inOrder = (schedules: readonly Schedule[]) =>
  schedules.map(({ weekDayId, shift, timeIn, timeOut }) => ({ weekDayId, shift, timeIn, timeOut })).sort((a, b) => a.weekDayId - b.weekDayId || a.shift - b.shift)

const holds = (group: AttendanceGroup, body: GroupBody): boolean =>
  group.description === body.description &&
  group.minutesOfGrace === body.minutesOfGrace &&
  group.numberOfSaturdays === body.numberOfSaturdays &&
  group.numberOfSundays === body.numberOfSundays &&
  sameBody(inOrder(group.schedules), inOrder(body.schedules))

const every = (signal: AbortSignal) => AttendanceService.groups({ signal })

// The service knows no save or removal of a group by a key: after no answer
// the groups are read again.
export const groupReadBacks = {
  save: savedReadBack(every, (group: AttendanceGroup) => group.groupId, holds, 'the attendance groups'),
  remove: removedReadBack(every, (group: AttendanceGroup) => group.groupId, 'the attendance groups'),
}
