import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'

// The staff service of the fake business service: its records, accounts,
// roles, user groups, designations and staff logs; writes take effect.

interface FakeStaff {
  staffId: number
  firstName: string
  lastName: string
  mobileNo: string
  emailAddress: string | null
  address: string
  dateOfBirth: string | null
  resumedOn: string
  yearsSpent: number | null
  qualificationId: number
  designationId: number | null
  outletId: number
  attendanceId: string | null
  username?: string
  userGroupId: number | null
  active: boolean
  disengaged: boolean
  disengagementRemarks: string | null
  guarantors: Record<string, unknown>[]
  roleIds: number[]
}

export interface StaffData {
  staff: FakeStaff[]
  qualifications: { id: number; name: string }[]
  outlets: { id: number; name: string }[]
  userGroups: { id: number; description: string; roleIds: number[] }[]
  designations: { id: number; description: string; groupId: number | null; isGroupOwned: boolean; roleIds: number[] }[]
  roleGroups: { groupId: number; groupName: string; roles: { roleId: number; name: string; description: string }[] }[]
  staffLogs: { id: number; date: string; staffId: number; category: string; description: string; enteredBy: string }[]
  logCategories: { id: number; description: string }[]
  infractions: { id: number; date: string; staffId: number; typeId: number; value: number; description: string; status: string; notified: boolean; remarks: string | null }[]
  driverJobs: { id: number; driverId: number; description: string; pickUp: string; destination: string; startDate: string; endDate: string | null; odometerBefore: number; odometerAfter: number | null }[]
  // Role ids whose single switch the service refuses.
  refusedRoles: Set<number>
  // Routes ("PUT /staff/:id/status") the service refuses.
  refused: Set<string>
  nextId: number
}

export const staffMember = (staffId: number, firstName: string, lastName: string, extra: Partial<FakeStaff> = {}): FakeStaff => ({
  staffId,
  firstName,
  lastName,
  mobileNo: `0803${String(staffId).padStart(7, '0')}`,
  emailAddress: `${firstName.toLowerCase()}@example.com`,
  address: '4 Marina Road',
  dateOfBirth: '1990-03-05T00:00:00',
  resumedOn: '2021-06-01T00:00:00',
  yearsSpent: 3,
  qualificationId: 1,
  designationId: 1,
  outletId: 5,
  attendanceId: `A${String(staffId)}`,
  userGroupId: null,
  active: true,
  disengaged: false,
  disengagementRemarks: null,
  guarantors: [],
  roleIds: [],
  ...extra,
})

export function staffData(): StaffData {
  return {
    staff: [
      staffMember(11, 'System', 'Account', { username: 'system', designationId: null, attendanceId: null, outletId: 99 }),
      staffMember(21, 'Ann', 'Okafor', { username: 'ann', userGroupId: 2, roleIds: [12] }),
      staffMember(22, 'Joanne', 'Bello', { designationId: 2, active: false, yearsSpent: 0, resumedOn: '2024-03-05T00:00:00' }),
      staffMember(23, 'Tunde', 'Bakare', { designationId: 2, yearsSpent: 1, emailAddress: 'tunde@example.com' }),
      staffMember(24, 'Hannah', 'Eze', { disengaged: true, active: false, disengagementRemarks: 'Relocated', outletId: 6 }),
      staffMember(25, 'Chidi', 'Obi', { emailAddress: null, dateOfBirth: null, qualificationId: 2 }),
    ],
    qualifications: [
      { id: 1, name: 'B.Sc.' },
      { id: 2, name: 'OND' },
    ],
    outlets: [
      { id: 5, name: 'Corner Shop' },
      { id: 6, name: 'Harbour' },
      { id: 99, name: 'All Outlets' },
    ],
    userGroups: [
      { id: 1, description: 'Cashiers', roleIds: [12, 49] },
      { id: 2, description: 'Supervisors', roleIds: [12, 15, 20] },
    ],
    designations: [
      { id: 1, description: 'Sales Clerk', groupId: 1, isGroupOwned: true, roleIds: [] },
      { id: 2, description: 'Storekeeper', groupId: null, isGroupOwned: false, roleIds: [15] },
    ],
    roleGroups: [
      {
        groupId: 1,
        groupName: 'Sales',
        roles: [
          { roleId: 12, name: 'ViewStock', description: 'View stock' },
          { roleId: 49, name: 'Refunds', description: 'Refund sales' },
          { roleId: 20, name: 'Discounts', description: 'Discount without approval' },
        ],
      },
      {
        groupId: 2,
        groupName: 'Supervision',
        roles: [
          { roleId: 15, name: 'RefundWithoutApproval', description: 'Refund without approval' },
          { roleId: 20, name: 'Discounts', description: 'Discount without approval' },
        ],
      },
    ],
    staffLogs: [{ id: 1, date: '2023-01-10T09:00:00', staffId: 21, category: 'Commendation', description: 'Best seller of the month', enteredBy: 'admin' }],
    logCategories: [
      { id: 1, description: 'Commendation' },
      { id: 2, description: 'Lateness' },
    ],
    infractions: [
      { id: 1, date: '2024-03-05T00:00:00', staffId: 23, typeId: 0, value: 1500, description: 'Till short at close', status: 'Pending', notified: false, remarks: null },
      { id: 2, date: '2024-02-12T00:00:00', staffId: 21, typeId: 1, value: 2, description: 'Late for the morning shift', status: 'Pending', notified: true, remarks: null },
      { id: 3, date: '2024-01-08T00:00:00', staffId: 25, typeId: 1, value: 1, description: 'Uniform missing', status: 'Resolved', notified: true, remarks: 'Warned' },
    ],
    driverJobs: [
      { id: 1, driverId: 25, description: 'Restock the Harbour shop', pickUp: 'Main warehouse', destination: 'Harbour', startDate: '2024-03-05T08:30:00', endDate: null, odometerBefore: 12000, odometerAfter: null },
      { id: 2, driverId: 23, description: 'Supplier pick-up', pickUp: 'Apapa', destination: 'Main warehouse', startDate: '2024-03-04T10:00:00', endDate: '2024-03-04T13:15:00', odometerBefore: 11900, odometerAfter: 11962 },
    ],
    refusedRoles: new Set(),
    refused: new Set(),
    nextId: 100,
  }
}

const fullName = (staff: FakeStaff): string => `${staff.firstName} ${staff.lastName}`
const nameOf = (data: StaffData, staffId: number): string => {
  const staff = data.staff.find((entry) => entry.staffId === staffId)
  return staff ? fullName(staff) : ''
}

function recordOf(data: StaffData, staff: FakeStaff): Record<string, unknown> {
  const designation = data.designations.find((entry) => entry.id === staff.designationId)
  const group = data.userGroups.find((entry) => entry.id === staff.userGroupId)
  return {
    ...staff,
    roleIds: undefined,
    fullName: fullName(staff),
    qualification: data.qualifications.find((entry) => entry.id === staff.qualificationId)?.name ?? '',
    designation: designation?.description ?? '',
    outlet: data.outlets.find((entry) => entry.id === staff.outletId)?.name ?? '',
    userGroup: group?.description ?? '',
    designatedGroup: data.userGroups.find((entry) => entry.id === designation?.groupId)?.description ?? '',
  }
}

const statusText = (staff: FakeStaff): string => (staff.disengaged ? 'Disengaged' : staff.active ? 'Active' : 'On Leave')

function listed(data: StaffData, query: URLSearchParams): Record<string, unknown>[] {
  const ids = (name: string): number[] => query.getAll(name).map(Number)
  const within = (values: number[], value: number | null): boolean => values.length === 0 || (value !== null && values.includes(value))
  return data.staff
    .filter((staff) => within(ids('outletIds'), staff.outletId) && within(ids('designationIds'), staff.designationId) && within(ids('qualificationIds'), staff.qualificationId) && within(ids('userGroupIds'), staff.userGroupId))
    .filter((staff) => !query.has('status') || statusText(staff) === query.get('status'))
    .map((staff) => recordOf(data, staff))
}

const found = (data: StaffData, id: string): FakeStaff | undefined => data.staff.find((staff) => String(staff.staffId) === id)

// A change to one staff member; an unknown one, or a refused route, answers a problem.
const change = (route: string, work: (staff: FakeStaff, body: Record<string, unknown>, data: StaffData) => unknown): FakeRoute<StaffData>['answer'] =>
  (data, { params, body }) => {
    const staff = found(data, params.id)
    if (!staff) return problem(404, 'Staff record not found.')
    if (data.refused.has(route)) return problem(400, 'The service refused this change.')
    return envelope(work(staff, body, data) ?? true)
  }

const text = (value: unknown): string => (typeof value === 'string' ? value : '')

function applyPayload(staff: FakeStaff, body: Record<string, unknown>): void {
  Object.assign(staff, {
    firstName: text(body.firstName),
    lastName: text(body.lastName),
    address: text(body.address),
    mobileNo: text(body.mobileNo),
    emailAddress: body.emailAddress ?? null,
    dateOfBirth: body.dateOfBirth ?? null,
    resumedOn: text(body.resumedOn),
    qualificationId: Number(body.qualificationId),
    designationId: body.designationId === null ? null : Number(body.designationId),
    outletId: Number(body.outletId),
    attendanceId: body.attendanceId ?? null,
    guarantors: Array.isArray(body.guarantors) ? (body.guarantors as Record<string, unknown>[]).map((guarantor, index) => ({ guarantorId: index + 1, ...guarantor })) : [],
  })
}

const catalogue = (data: StaffData) => ({ groups: data.roleGroups })

// A human-resources write; a refused route (its method and path) answers a problem.
const hrWrite = (method: 'POST' | 'PUT', path: string, work: (data: StaffData, request: { params: Record<string, string>; body: Record<string, unknown> }) => unknown): FakeRoute<StaffData> => ({
  method,
  path: `/human-resources/${path}`,
  answer: (data, request) => {
    if (data.refused.has(`${method} ${path}`)) return problem(400, 'The service refused this change.')
    const result = work(data, request)
    return result === undefined ? problem(404, 'Record not found.') : envelope(result)
  },
})

const infractionOf = (data: StaffData, id: string) => data.infractions.find((entry) => String(entry.id) === id)
const infractionStep = (path: string, change: (infraction: StaffData['infractions'][number], body: Record<string, unknown>) => void) =>
  hrWrite('POST', `infractions/:id/${path}`, (data, { params, body }) => {
    const infraction = infractionOf(data, params.id)
    if (!infraction) return undefined
    change(infraction, body)
    return true
  })

const conductRoutes: FakeRoute<StaffData>[] = [
  { method: 'GET', path: '/human-resources/staff-log-categories', answer: (data) => envelope(data.logCategories) },
  hrWrite('POST', 'staff-log-categories', (data, { body }) => {
    const id = data.nextId++
    data.logCategories.push({ id, description: text(body.description) })
    return { id }
  }),
  hrWrite('PUT', 'staff-log-categories/:id', (data, { params, body }) => {
    const category = data.logCategories.find((entry) => String(entry.id) === params.id)
    if (!category) return undefined
    data.staffLogs.filter((log) => log.category === category.description).forEach((log) => (log.category = text(body.description)))
    category.description = text(body.description)
    return true
  }),
  hrWrite('POST', 'staff-logs', (data, { body }) => {
    const id = data.nextId++
    const category = data.logCategories.find((entry) => entry.id === Number(body.categoryId))?.description ?? ''
    data.staffLogs.push({ id, date: text(body.date), staffId: Number(body.staffId), category, description: text(body.description), enteredBy: 'people' })
    return { id }
  }),
  {
    method: 'GET',
    path: '/human-resources/infractions',
    answer: (data) =>
      data.refused.has('GET infractions')
        ? problem(503, 'Infractions are unavailable right now.')
        : envelope(data.infractions.map(({ staffId, ...infraction }) => ({ ...infraction, staff: nameOf(data, staffId) }))),
  },
  hrWrite('POST', 'infractions', (data, { body }) => {
    const id = data.nextId++
    data.infractions.push({ id, date: text(body.date), staffId: Number(body.staffId), typeId: Number(body.typeId), value: Number(body.value), description: text(body.description), status: 'Pending', notified: false, remarks: null })
    return { id }
  }),
  infractionStep('notify', (infraction) => { infraction.notified = true }),
  infractionStep('review', (infraction) => { infraction.status = 'Under Review' }),
  infractionStep('resolve', (infraction, body) => { Object.assign(infraction, { status: 'Resolved', remarks: text(body.remarks) }) }),
  {
    method: 'GET',
    path: '/human-resources/driver-jobs',
    answer: (data) => envelope(data.driverJobs.map(({ driverId, ...job }) => ({ ...job, driver: nameOf(data, driverId), status: job.endDate ? 'Completed' : 'In Progress' }))),
  },
  hrWrite('POST', 'driver-jobs', (data, { body }) => {
    const id = data.nextId++
    data.driverJobs.push({ id, driverId: Number(body.driverId), description: text(body.description), pickUp: text(body.pickUp), destination: text(body.destination), startDate: text(body.startDate), endDate: null, odometerBefore: Number(body.odometerBefore), odometerAfter: null })
    return { id }
  }),
  {
    method: 'POST',
    path: '/human-resources/driver-jobs/:id/complete',
    answer: (data, { params, body }) => {
      const job = data.driverJobs.find((entry) => String(entry.id) === params.id)
      if (!job) return problem(404, 'Record not found.')
      if (Number(body.odometerAfter) < job.odometerBefore) return problem(400, 'The ending odometer reading is below the starting one.')
      Object.assign(job, { endDate: text(body.endDate), odometerAfter: Number(body.odometerAfter) })
      return envelope(true)
    },
  },
]

export const staffRoutes: FakeRoute<StaffData>[] = [
  { method: 'GET', path: '/staff', answer: (data, { query }) => envelope(listed(data, query)) },
  { method: 'GET', path: '/staff/form-data', answer: (data) => envelope({ qualifications: data.qualifications, outlets: data.outlets }) },
  { method: 'GET', path: '/staff/all-roles', answer: (data) => envelope(catalogue(data)) },
  {
    method: 'GET',
    path: '/staff/roles',
    answer: (data, { query }) => {
      const staff = found(data, query.get('staffId') ?? '')
      return staff ? envelope({ ...catalogue(data), assignedRoleIds: staff.roleIds }) : problem(404, 'Staff record not found.')
    },
  },
  {
    method: 'GET',
    path: '/staff/:id',
    answer: (data, { params }) => {
      const staff = found(data, params.id)
      return staff ? envelope(recordOf(data, staff)) : problem(404, 'Staff record not found.')
    },
  },
  {
    method: 'POST',
    path: '/staff',
    answer: (data, { body }) => {
      const staff = staffMember(data.nextId++, '', '', { username: undefined })
      applyPayload(staff, body)
      data.staff.push(staff)
      return envelope({ id: staff.staffId })
    },
  },
  { method: 'PUT', path: '/staff/:id', answer: change('PUT /staff/:id', (staff, body) => { applyPayload(staff, body) }) },
  {
    method: 'DELETE',
    path: '/staff/:id',
    answer: change('DELETE /staff/:id', (staff, _body, data) => {
      data.staff = data.staff.filter((entry) => entry !== staff)
    }),
  },
  { method: 'PUT', path: '/staff/:id/disengage', answer: change('PUT /staff/:id/disengage', (staff, body) => { Object.assign(staff, { disengaged: true, active: false, disengagementRemarks: text(body.remarks) }) }) },
  { method: 'PUT', path: '/staff/:id/re-engage', answer: change('PUT /staff/:id/re-engage', (staff) => { Object.assign(staff, { disengaged: false, active: true }) }) },
  { method: 'PUT', path: '/staff/:id/status', answer: change('PUT /staff/:id/status', (staff, body) => { staff.active = body.active === true }) },
  { method: 'PUT', path: '/staff/:id/password', answer: change('PUT /staff/:id/password', () => undefined) },
  {
    method: 'POST',
    path: '/staff/:id/account',
    answer: change('POST /staff/:id/account', (staff, body) => {
      staff.username = text(body.username)
      staff.userGroupId = typeof body.groupId === 'number' ? body.groupId : null
    }),
  },
  { method: 'PUT', path: '/staff/:id/account/update', answer: change('PUT /staff/:id/account/update', (staff, body) => { staff.userGroupId = typeof body.groupId === 'number' ? body.groupId : null }) },
  {
    method: 'PUT',
    path: '/staff/:id/role',
    answer: (data, request) => {
      const roleId = Number(request.body.roleId)
      if (data.refusedRoles.has(roleId)) return problem(400, 'This role cannot be changed.')
      return change('PUT /staff/:id/role', (staff, body) => {
        staff.roleIds = body.enabled === true ? [...new Set([...staff.roleIds, roleId])] : staff.roleIds.filter((id) => id !== roleId)
      })(data, request)
    },
  },
  { method: 'PUT', path: '/staff/:id/roles', answer: change('PUT /staff/:id/roles', (staff, body) => { staff.roleIds = (body.roleIds as number[] | undefined) ?? [] }) },

  { method: 'GET', path: '/user-groups', answer: (data) => envelope(data.userGroups.map(({ roleIds, ...group }) => ({ ...group, roleString: roleIds.join(','), userCount: data.staff.filter((staff) => staff.userGroupId === group.id).length }))) },
  {
    method: 'POST',
    path: '/user-groups',
    answer: (data, { body }) => {
      const id = data.nextId++
      data.userGroups.push({ id, description: text(body.description), roleIds: (body.roleIds as number[] | undefined) ?? [] })
      return envelope({ id })
    },
  },
  {
    method: 'PUT',
    path: '/user-groups/:id',
    answer: (data, { params, body }) => {
      const group = data.userGroups.find((entry) => String(entry.id) === params.id)
      if (!group) return problem(404, 'User group not found.')
      Object.assign(group, { description: text(body.description), roleIds: (body.roleIds as number[] | undefined) ?? [] })
      return envelope(true)
    },
  },
  { method: 'GET', path: '/user-groups/:id/roles', answer: (data, { params }) => envelope({ assignedRoleIds: data.userGroups.find((entry) => String(entry.id) === params.id)?.roleIds ?? [] }) },
  {
    method: 'PUT',
    path: '/user-groups/:id/role',
    answer: (data, { params, body }) => {
      const group = data.userGroups.find((entry) => String(entry.id) === params.id)
      const roleId = Number(body.roleId)
      if (!group || data.refusedRoles.has(roleId)) return problem(400, 'This role cannot be changed.')
      group.roleIds = body.enabled === true ? [...new Set([...group.roleIds, roleId])] : group.roleIds.filter((id) => id !== roleId)
      return envelope(true)
    },
  },
  {
    method: 'DELETE',
    path: '/user-groups/:id',
    answer: (data, { params }) => {
      data.userGroups = data.userGroups.filter((entry) => String(entry.id) !== params.id)
      return envelope(true)
    },
  },
  { method: 'GET', path: '/designations', answer: (data) => envelope(data.designations.map(({ id, description, groupId, isGroupOwned }) => ({ id, description, groupId, isGroupOwned, groupName: data.userGroups.find((group) => group.id === groupId)?.description ?? '' }))) },
  {
    method: 'POST',
    path: '/designations',
    answer: (data, { body }) => {
      const id = data.nextId++
      data.designations.push({ id, description: text(body.description), groupId: typeof body.linkGroupId === 'number' ? body.linkGroupId : null, isGroupOwned: false, roleIds: [] })
      return envelope({ id })
    },
  },
  {
    method: 'PUT',
    path: '/designations/:id',
    answer: (data, { params, body }) => {
      const designation = data.designations.find((entry) => String(entry.id) === params.id)
      if (!designation) return problem(404, 'Designation not found.')
      Object.assign(designation, { description: text(body.description), groupId: typeof body.linkGroupId === 'number' ? body.linkGroupId : null })
      return envelope(true)
    },
  },
  { method: 'GET', path: '/designations/:id/roles', answer: (data, { params }) => envelope({ assignedRoleIds: data.designations.find((entry) => String(entry.id) === params.id)?.roleIds ?? [] }) },
  {
    method: 'PUT',
    path: '/designations/:id/role',
    answer: (data, { params, body }) => {
      const designation = data.designations.find((entry) => String(entry.id) === params.id)
      const roleId = Number(body.roleId)
      if (!designation) return problem(404, 'Designation not found.')
      if (data.refusedRoles.has(roleId)) return problem(400, 'This role cannot be changed.')
      designation.roleIds = body.enabled === true ? [...new Set([...designation.roleIds, roleId])] : designation.roleIds.filter((id) => id !== roleId)
      return envelope(true)
    },
  },
  {
    method: 'DELETE',
    path: '/designations/:id',
    answer: (data, { params }) => {
      data.designations = data.designations.filter((entry) => String(entry.id) !== params.id)
      return envelope(true)
    },
  },
  {
    method: 'GET',
    path: '/human-resources/staff-logs',
    answer: (data, { query }) =>
      envelope(
        data.staffLogs
          .filter((log) => !query.has('staffId') || String(log.staffId) === query.get('staffId'))
          .map((log) => ({ ...log, staff: nameOf(data, log.staffId) })),
      ),
  },
  ...conductRoutes,
]

