import { z } from 'zod'
import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { record } from '../../../platform/api/memberNames.ts'
import { humanResourcesRead as read, humanResourcesRemove, humanResourcesWrite as write } from '../../../shared/humanResources/humanResourcesService.ts'
import type { PayComponent } from './payComponents.ts'

const words = z.union([z.string(), z.number()]).transform(String).nullable().catch('').transform((value) => value ?? '')
const id = z.coerce.number().nullable().catch(null)
const listOf = <T extends z.ZodType>(item: T) => z.array(item).nullable().catch([]).transform((items) => items ?? [])

const PayrollStaffReader = record({
  staffId: z.coerce.number(),
  staff: words,
  outlet: words,
  bankId: id,
  bank: words,
  accountNo: words,
  attendanceGroupId: id,
  attendanceGroup: words,
  pensionManagerId: id,
  pensionManager: words,
  pensionAccountNo: words,
  pensionExempt: z.boolean().catch(false),
  salary: z.coerce.number().catch(0),
  // Read loosely here; the form reads each component.
  premiums: z.array(z.unknown()).nullable().catch([]).transform((items) => items ?? []),
})
export type PayrollStaff = z.output<typeof PayrollStaffReader>

const CandidateReader = record({ staffId: z.coerce.number(), staff: words, outlet: words })
export type EnrolmentCandidate = z.output<typeof CandidateReader>

// An attendance group as the attendance area names it.
const GroupReader = record({ groupId: z.coerce.number().optional(), attendanceGroupId: z.coerce.number().optional(), id: z.coerce.number().optional(), name: words, description: words }).transform((group) => ({ groupId: group.groupId ?? group.attendanceGroupId ?? group.id ?? 0, name: group.name || group.description }))
export type AttendanceGroup = z.output<typeof GroupReader>

// What an enrolment saves; the pay components are sent back as they were read.
export interface EnrolmentBody {
  staffId: number
  bankId: number
  accountNo: string
  attendanceGroupId: number
  pensionManagerId: number | null
  pensionAccountNo: string
  pensionExempt: boolean
  premiums: readonly PayComponent[]
}

const PremiumReader = record({ premiumId: z.coerce.number(), description: words })
export type PayrollPremium = z.output<typeof PremiumReader>

const premiums = read('payroll/premiums', listOf(PremiumReader))
const staff = read('payroll/staff', listOf(PayrollStaffReader))
const groups = read('attendance-groups', listOf(GroupReader))
const save = write('PUT', 'payroll/staff', Acknowledged)
const candidates = read('payroll/staff-candidates', listOf(CandidateReader))

export const EnrolmentService = {
  premiums: () => premiums(),
  remove: humanResourcesRemove('payroll/staff'),
  staff: () => staff(),
  groups: () => groups(),
  save: (body: EnrolmentBody) => save({ body }),
  candidates: () => candidates(),
} as const
