import { ApiClient } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import { queryOf } from '../../shared/humanResources/humanResourcesService.ts'
import {
  AssignedRolesReader,
  CreatedIdReader,
  DesignationListReader,
  RoleCatalogueReader,
  StaffFormDataReader,
  StaffListReader,
  StaffReader,
  UserGroupListReader,
  type Guarantor,
} from './staffReaders.ts'

export interface StaffFilters {
  outletIds?: readonly number[]
  designationIds?: readonly number[]
  qualificationIds?: readonly number[]
  userGroupIds?: readonly number[]
  status?: string
  birthdayFrom?: string
  birthdayTo?: string
  resumptionFrom?: string
  resumptionTo?: string
}

export interface StaffPayload {
  firstName: string
  lastName: string
  address: string
  mobileNo: string
  emailAddress: string | null
  dateOfBirth: string | null
  resumedOn: string
  qualificationId: number
  designationId: number | null
  outletId: number
  attendanceId: string | null
  guarantors: Omit<Guarantor, 'guarantorId'>[]
}

const call = (label: string) => ({ ...signedIn(), reply: 'body' as const, label })
const staffPath = (staffId: number, rest = ''): string => `/staff/${String(staffId)}${rest}`

async function get(path: string, label: string): Promise<unknown> {
  return (await ApiClient.get(path, call(label))).data
}
async function send(method: 'post' | 'put', path: string, body: unknown, label: string): Promise<unknown> {
  return (await ApiClient[method](path, body, call(label))).data
}
async function remove(path: string, label: string): Promise<unknown> {
  return (await ApiClient.delete(path, call(label))).data
}
const idOf = (reply: unknown): number | null => CreatedIdReader.parse(reply)

// The staff service: records, accounts, roles, user groups and designations.
export const StaffService = {
  getStaff: async (filters: StaffFilters = {}) => readReply(StaffListReader, await get(`/staff${queryOf({ ...filters })}`, 'Get Staff'), 'Get Staff'),
  getStaffDetail: async (staffId: number) => readReply(StaffReader, await get(staffPath(staffId), 'Get Staff Detail'), 'Get Staff Detail'),
  getFormData: async () => readReply(StaffFormDataReader, await get('/staff/form-data', 'Get Staff Form Data'), 'Get Staff Form Data'),
  getStaffRoles: async (staffId: number) =>
    readReply(RoleCatalogueReader, await get(`/staff/roles${queryOf({ staffId })}`, 'Get Staff Roles'), 'Get Staff Roles'),
  createStaff: async (payload: StaffPayload) => idOf(await send('post', '/staff', payload, 'Create Staff')),
  updateStaff: (staffId: number, payload: StaffPayload) => send('put', staffPath(staffId), payload, 'Update Staff'),
  deleteStaff: (staffId: number) => remove(staffPath(staffId), 'Delete Staff'),
  disengageStaff: (staffId: number, remarks: string) => send('put', staffPath(staffId, '/disengage'), { remarks }, 'Disengage Staff'),
  reEngageStaff: (staffId: number) => send('put', staffPath(staffId, '/re-engage'), {}, 'Re-engage Staff'),
  changePassword: (staffId: number, newPassword: string) => send('put', staffPath(staffId, '/password'), { newPassword }, 'Change Password'),
  setStatus: (staffId: number, active: boolean) => send('put', staffPath(staffId, '/status'), { active }, 'Set Status'),
  createUserAccount: (staffId: number, account: { username: string; password: string; groupId: number | null }) =>
    send('post', staffPath(staffId, '/account'), account, 'Create User Account'),
  updateUserAccount: (staffId: number, groupId: number | null) => send('put', staffPath(staffId, '/account/update'), { groupId }, 'Update User Account'),
  setUserRole: (staffId: number, roleId: number, enabled: boolean) => send('put', staffPath(staffId, '/role'), { roleId, enabled }, 'Set User Role'),
  setUserRoles: (staffId: number, roleIds: readonly number[]) => send('put', staffPath(staffId, '/roles'), { roleIds }, 'Set User Roles'),
  getAllRoles: async () => readReply(RoleCatalogueReader, await get('/staff/all-roles', 'Get All Roles'), 'Get All Roles'),

  getUserGroups: async () => readReply(UserGroupListReader, await get('/user-groups', 'Get User Groups'), 'Get User Groups'),
  createUserGroup: async (description: string, roleIds: readonly number[]) =>
    idOf(await send('post', '/user-groups', { description, roleIds }, 'Create User Group')),
  updateUserGroup: (id: number, description: string, roleIds: readonly number[]) =>
    send('put', `/user-groups/${String(id)}`, { description, roleIds }, 'Update User Group'),
  getGroupRoles: async (id: number) =>
    readReply(AssignedRolesReader, await get(`/user-groups/${String(id)}/roles`, 'Get Group Roles'), 'Get Group Roles').assignedRoleIds,
  setGroupRole: (id: number, roleId: number, enabled: boolean) =>
    send('put', `/user-groups/${String(id)}/role`, { roleId, enabled }, 'Set Group Role'),
  deleteUserGroup: (id: number) => remove(`/user-groups/${String(id)}`, 'Delete User Group'),

  getDesignations: async () => readReply(DesignationListReader, await get('/designations', 'Get Designations'), 'Get Designations'),
  createDesignation: async (description: string, linkGroupId: number | null) =>
    idOf(await send('post', '/designations', { description, linkGroupId, roleIds: [] }, 'Create Designation')),
  updateDesignation: (id: number, description: string, linkGroupId: number | null) =>
    send('put', `/designations/${String(id)}`, { description, linkGroupId, roleIds: [] }, 'Update Designation'),
  deleteDesignation: (id: number) => remove(`/designations/${String(id)}`, 'Delete Designation'),
} as const
