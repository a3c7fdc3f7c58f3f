import type { ReadBack } from '../../../shared/attemptKeys/index.ts'
import { AttendanceService, type GrantBody } from '../attendanceService.ts'

// The service knows a grant by no key: the balances show whether every chosen
// member's credit rose by the grant's days since it was first sent.

type Credits = Record<string, number>

async function creditsOf(body: GrantBody): Promise<Credits> {
  const rows = await AttendanceService.freeDays()
  return Object.fromEntries(body.staffIds.map((staffId) => [String(staffId), rows.find((row) => row.staffId === staffId)?.credit ?? 0]))
}

export const grantReadBack: ReadBack<GrantBody, { created: number }> = {
  read: (body) => creditsOf(body),
  where: 'the free-day balances of the chosen staff',
  landed: (before, after, body) => {
    const was = before as Credits
    const now = after as Credits
    const rose = body.staffIds.length > 0 && body.staffIds.every((staffId) => (now[String(staffId)] ?? 0) - (was[String(staffId)] ?? 0) === body.numberOfDays)
    return rose ? { result: { created: body.staffIds.length } } : null
  },
}
