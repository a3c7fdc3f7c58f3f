import type { PayrollStaff } from './enrolmentService.ts'

export type PensionFilter = 'all' | 'assigned' | 'unassigned' | 'exempt'

// Assigned: not exempt and a manager set; unassigned: not exempt and none; exempt.
export function pensionState(member: Pick<PayrollStaff, 'pensionExempt' | 'pensionManagerId'>): Exclude<PensionFilter, 'all'> {
  if (member.pensionExempt) return 'exempt'
  return member.pensionManagerId === null ? 'unassigned' : 'assigned'
}

export interface StaffFilter {
  bankId: number | null
  attendanceGroupId: number | null
  pension: PensionFilter
}

export const matchesStaffFilter = (member: PayrollStaff, filter: StaffFilter): boolean =>
  (filter.bankId === null || member.bankId === filter.bankId) &&
  (filter.attendanceGroupId === null || member.attendanceGroupId === filter.attendanceGroupId) &&
  (filter.pension === 'all' || pensionState(member) === filter.pension)

const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' })

// Numbers compare as numbers, text with numeric, case-insensitive collation.
export function compareValues(a: unknown, b: unknown): number {
  if (typeof a === 'number' && typeof b === 'number') return a - b
  return collator.compare(typeof a === 'string' || typeof a === 'number' ? String(a) : '', typeof b === 'string' || typeof b === 'number' ? String(b) : '')
}

const pensionText = (member: PayrollStaff): string => (member.pensionExempt ? 'Exempt' : member.pensionManager || 'Unassigned')

export const StaffCsvHeader = ['Staff', 'Outlet', 'Bank', 'Account number', 'Attendance group', 'Pension', 'Configured pay'] as const

export const staffCsvRows = (rows: readonly PayrollStaff[]): (readonly unknown[])[] => [
  StaffCsvHeader,
  ...rows.map((member) => [member.staff, member.outlet, member.bank, member.accountNo, member.attendanceGroup, pensionText(member), member.salary]),
]
