import { momentOf } from '../../../shared/dates/calendarDay.ts'
import type { CountSession } from './stockCountService.ts'

// The register's filters; an empty one lets every session through. The
// dates are days as typed ("2026-12-15"), both ends included.
export interface RegisterFilter {
  storeId: string
  mode: string
  from: string
  to: string
}

export const NoRegisterFilter: RegisterFilter = { storeId: '', mode: '', from: '', to: '' }

const pad = (value: number): string => String(value).padStart(2, '0')

// The day the session started where the user is.
function startDay(session: CountSession): string {
  const start = momentOf(session.startDate)
  return Number.isNaN(start.getTime()) ? '' : `${String(start.getFullYear())}-${pad(start.getMonth() + 1)}-${pad(start.getDate())}`
}

export function inRegisterFilter(session: CountSession, filter: RegisterFilter): boolean {
  if (filter.storeId !== '' && String(session.storeId) !== filter.storeId) return false
  if (filter.mode !== '' && String(session.selectionMode) !== filter.mode) return false
  const day = startDay(session)
  if (filter.from !== '' && (day === '' || day < filter.from)) return false
  return filter.to === '' || (day !== '' && day <= filter.to)
}
