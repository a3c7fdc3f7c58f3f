import { z } from 'zod'
import { record } from '../../platform/api/memberNames.ts'
import { listReply } from '../../shared/serviceCalls/listReply.ts'

// Readers of the staff service's records; a member that is missing or of
// another type reads as its empty value, so one odd record never hides a list.

const text = z.union([z.string(), z.number()]).transform(String).nullable().catch(null)
const words = z.union([z.string(), z.number()]).transform(String).catch('')
const id = z.coerce.number().catch(0)
const optionalId = z.coerce.number().nullable().catch(null)
const flag = z.boolean().catch(false)
const listOf = <T extends z.ZodType>(item: T) => z.array(item).nullable().catch([]).transform((items) => items ?? [])

export const GuarantorReader = record({
  guarantorId: optionalId.optional().transform((value) => value ?? null),
  firstName: words,
  lastName: words,
  mobileNo: words,
  emailAddress: text,
  relationship: words,
})
export type Guarantor = z.output<typeof GuarantorReader>

const StaffMembers = {
  staffId: id,
  fullName: words,
  firstName: words,
  lastName: words,
  mobileNo: words,
  emailAddress: text,
  address: words,
  dateOfBirth: text,
  resumedOn: text,
  yearsSpent: z.number().nullable().catch(null),
  qualificationId: optionalId,
  qualification: words,
  designationId: optionalId,
  designation: words,
  outletId: optionalId,
  outlet: words,
  attendanceId: text,
  username: text.optional().transform((value) => value ?? null),
  userGroupId: optionalId,
  userGroup: words,
  designatedGroup: words,
  active: flag,
  disengaged: flag,
  disengagementRemarks: text,
}
// The record an edit starts from: a save sends its guarantor list whole, so
// one that is not a list is refused, never read as none.
export const StaffReader = record({ ...StaffMembers, guarantors: z.array(GuarantorReader).nullish().transform((guarantors) => guarantors ?? []) })
export type StaffRecord = z.output<typeof StaffReader>
// A list row is never saved back; its odd guarantors do not hide it.
export const StaffListReader = listReply(record({ ...StaffMembers, guarantors: listOf(GuarantorReader) }))

const Choice = record({ id, name: words })
export type Choice = z.output<typeof Choice>
export const StaffFormDataReader = record({ qualifications: listOf(Choice), outlets: listOf(Choice) })
export type StaffFormData = z.output<typeof StaffFormDataReader>

const Role = record({ roleId: id, name: words, description: words })
export type Role = z.output<typeof Role>
// Role sets are sent whole ("Apply All Roles", a group's edit), so a catalogue
// or an assignment that is not a list is refused rather than read as no roles.
const roleIds = z.array(z.coerce.number().int())
const RoleGroup = record({ groupId: id, groupName: words, roles: z.array(Role) })
export type RoleGroup = z.output<typeof RoleGroup>
export const RoleCatalogueReader = record({
  groups: z.array(RoleGroup),
  // Only a staff member's form carries the roles held.
  assignedRoleIds: roleIds.optional().transform((ids) => ids ?? []),
})
export type RoleCatalogue = z.output<typeof RoleCatalogueReader>
export const AssignedRolesReader = record({ assignedRoleIds: roleIds })

const UserGroup = record({ id, description: words, roleString: words, userCount: z.coerce.number().catch(0) })
export type UserGroup = z.output<typeof UserGroup>
export const UserGroupListReader = listReply(UserGroup)

const Designation = record({ id, description: words, groupId: optionalId, groupName: words, isGroupOwned: flag })
export type Designation = z.output<typeof Designation>
export const DesignationListReader = listReply(Designation)

// A create's answer: the new record's id, however the service sends it.
export const CreatedIdReader = z
  .union([z.coerce.number(), record({ id: z.coerce.number() }).transform((reply) => reply.id)])
  .nullable()
  .catch(null)
