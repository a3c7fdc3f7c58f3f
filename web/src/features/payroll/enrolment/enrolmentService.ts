import { z } from 'zod'
import { readReply } from '../../../platform/api/readReply.ts'
import { record } from '../../../platform/api/memberNames.ts'
import { HumanResourcesService as HR } from '../../../shared/humanResources/humanResourcesService.ts'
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

export const EnrolmentService = {
  premiums: async () => readReply(listOf(PremiumReader), await HR.get('payroll/premiums'), 'Payroll premiums'),
  remove: (staffId: number) => HR.delete(`payroll/staff/${String(staffId)}`),
  staff: async () => readReply(listOf(PayrollStaffReader), await HR.get('payroll/staff'), 'Payroll staff'),
  groups: async () => readReply(listOf(GroupReader), await HR.get('attendance-groups'), 'Attendance groups'),
  save: (body: EnrolmentBody) => HR.put('payroll/staff', body),
  candidates: async () => readReply(listOf(CandidateReader), await HR.get('payroll/staff-candidates'), 'Payroll staff candidates'),
} as const
