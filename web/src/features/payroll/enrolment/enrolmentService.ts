import { z } from 'zod'
import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { record } from '../../../platform/api/memberNames.ts'
import { sameBody } from '../../../shared/attemptKeys/index.ts'
import { heldReadBack, removedReadBack } from '../../../shared/humanResources/heldReadBack.ts'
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

const remove = humanResourcesRemove('payroll/staff')

// The writes as their endpoints declare them, for `useWrite`.
export const EnrolmentWrites = { save, remove } as const

const components = (premiums: readonly unknown[]) => [...premiums].map((entry) => {
  const row = (entry ?? {}) as Record<string, unknown>
  return { premiumId: Number(row.premiumId), credit: Number(row.credit), debit: Number(row.debit) }
}).sort((left, right) => left.premiumId - right.premiumId)

// The member as the body sets it: bank, account, group, pension and pay components.
const holds = (member: PayrollStaff, body: EnrolmentBody): boolean =>
  member.bankId === body.bankId &&
  member.accountNo === body.accountNo &&
  member.attendanceGroupId === body.attendanceGroupId &&
  member.pensionExempt === body.pensionExempt &&
  (body.pensionExempt || (member.pensionManagerId === body.pensionManagerId && member.pensionAccountNo === body.pensionAccountNo)) &&
  sameBody(components(member.premiums), components(body.premiums))

// The service knows an enrolment by no key: after no answer the payroll staff
// are read again, and the member holding what was sent shows it landed.
export const enrolmentReadBacks = {
  save: heldReadBack(async (body: EnrolmentBody, signal: AbortSignal) => (await staff({ signal })).find((member) => member.staffId === body.staffId) ?? null, (member, body) => member !== null && holds(member, body), null, 'the payroll staff'),
  remove: removedReadBack((signal) => staff({ signal }), (member) => member.staffId, 'the payroll staff'),
}

export const EnrolmentService = {
  premiums: () => premiums(),
  staff: () => staff(),
  groups: () => groups(),
  save: (body: EnrolmentBody, signal: AbortSignal) => save({ body, signal }),
  candidates: () => candidates(),
} as const
