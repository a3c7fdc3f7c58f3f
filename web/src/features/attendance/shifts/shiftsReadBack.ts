import { sameBody } from '../../../shared/attemptKeys/index.ts'
import { heldReadBack } from '../../../shared/humanResources/heldReadBack.ts'
import { AttendanceService, type ShiftsBody } from '../attendanceService.ts'
import { editableRows } from '../shiftRules.ts'

const sorted = (assignments: readonly { date: string; shift: number }[]) => [...assignments].map(({ date, shift }) => ({ date, shift })).sort((a, b) => a.date.localeCompare(b.date))

// The service knows a save of shifts by no key: after no answer the member's
// shifts are read again, and the editable ones being those sent shows it landed.
export const shiftsReadBack = heldReadBack(
  async (body: ShiftsBody, signal: AbortSignal) => editableRows(await AttendanceService.shifts(body.staffId, signal)),
  (rows, body) => sameBody(sorted(rows), sorted(body.assignments)),
  null,
  'the staff member’s shifts',
)
