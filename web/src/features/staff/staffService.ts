import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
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

const staffPath = (staffId: number, rest = ''): string => `/staff/${String(staffId)}${rest}`
const groupPath = (id: number, rest = ''): string => `/user-groups/${String(id)}${rest}`
const designationPath = (id: number): string => `/designations/${String(id)}`

const getStaff = endpoint({ method: 'GET', path: (query: string) => `/staff${query}`, reply: StaffListReader, label: 'Get Staff' })
const getStaffDetail = endpoint({ method: 'GET', path: (staffId: number) => staffPath(staffId), reply: StaffReader, label: 'Get Staff Detail' })
const getFormData = endpoint({ method: 'GET', path: '/staff/form-data', reply: StaffFormDataReader, label: 'Get Staff Form Data' })
const getStaffRoles = endpoint({ method: 'GET', path: (staffId: number) => `/staff/roles${queryOf({ staffId })}`, reply: RoleCatalogueReader, label: 'Get Staff Roles' })
const createStaff = endpoint({ method: 'POST', safety: 'plain', path: '/staff', reply: CreatedIdReader, label: 'Create Staff' })
const updateStaff = endpoint({ method: 'PUT', safety: 'plain', path: (staffId: number) => staffPath(staffId), reply: Acknowledged, label: 'Update Staff' })
const deleteStaff = endpoint({ method: 'DELETE', safety: 'plain', path: (staffId: number) => staffPath(staffId), reply: Acknowledged, label: 'Delete Staff' })
// A change of one staff record at its own path below the record.
const staffChange = (rest: string, label: string) => endpoint({ method: 'PUT', safety: 'plain', path: (staffId: number) => staffPath(staffId, rest), reply: Acknowledged, label })
const disengageStaff = staffChange('/disengage', 'Disengage Staff')
const reEngageStaff = staffChange('/re-engage', 'Re-engage Staff')
const changePassword = staffChange('/password', 'Change Password')
const setStatus = staffChange('/status', 'Set Status')
const createUserAccount = endpoint({ method: 'POST', safety: 'plain', path: (staffId: number) => staffPath(staffId, '/account'), reply: Acknowledged, label: 'Create User Account' })
const updateUserAccount = staffChange('/account/update', 'Update User Account')
const setUserRole = staffChange('/role', 'Set User Role')
const setUserRoles = staffChange('/roles', 'Set User Roles')
const getAllRoles = endpoint({ method: 'GET', path: '/staff/all-roles', reply: RoleCatalogueReader, label: 'Get All Roles' })

const getUserGroups = endpoint({ method: 'GET', path: '/user-groups', reply: UserGroupListReader, label: 'Get User Groups' })
const createUserGroup = endpoint({ method: 'POST', safety: 'plain', path: '/user-groups', reply: CreatedIdReader, label: 'Create User Group' })
const updateUserGroup = endpoint({ method: 'PUT', safety: 'plain', path: (id: number) => groupPath(id), reply: Acknowledged, label: 'Update User Group' })
const getGroupRoles = endpoint({ method: 'GET', path: (id: number) => groupPath(id, '/roles'), reply: AssignedRolesReader, label: 'Get Group Roles' })
const setGroupRole = endpoint({ method: 'PUT', safety: 'plain', path: (id: number) => groupPath(id, '/role'), reply: Acknowledged, label: 'Set Group Role' })
const deleteUserGroup = endpoint({ method: 'DELETE', safety: 'plain', path: (id: number) => groupPath(id), reply: Acknowledged, label: 'Delete User Group' })

const getDesignations = endpoint({ method: 'GET', path: '/designations', reply: DesignationListReader, label: 'Get Designations' })
const createDesignation = endpoint({ method: 'POST', safety: 'plain', path: '/designations', reply: CreatedIdReader, label: 'Create Designation' })
const updateDesignation = endpoint({ method: 'PUT', safety: 'plain', path: designationPath, reply: Acknowledged, label: 'Update Designation' })
const getDesignationRoles = endpoint({ method: 'GET', path: (id: number) => `${designationPath(id)}/roles`, reply: AssignedRolesReader, label: 'Get Designation Roles' })
const setDesignationRole = endpoint({ method: 'PUT', safety: 'plain', path: (id: number) => `${designationPath(id)}/role`, reply: Acknowledged, label: 'Set Designation Role' })
const deleteDesignation = endpoint({ method: 'DELETE', safety: 'plain', path: designationPath, reply: Acknowledged, label: 'Delete Designation' })

// The staff service: records, accounts, roles, user groups and designations.
export const StaffService = {
  getStaff: (filters: StaffFilters = {}) => getStaff({ params: queryOf({ ...filters }) }),
  getStaffDetail: (staffId: number) => getStaffDetail({ params: staffId }),
  getFormData: () => getFormData(),
  getStaffRoles: (staffId: number) => getStaffRoles({ params: staffId }),
  createStaff: (payload: StaffPayload) => createStaff({ body: payload }),
  updateStaff: (staffId: number, payload: StaffPayload) => updateStaff({ params: staffId, body: payload }),
  deleteStaff: (staffId: number) => deleteStaff({ params: staffId }),
  disengageStaff: (staffId: number, remarks: string) => disengageStaff({ params: staffId, body: { remarks } }),
  reEngageStaff: (staffId: number) => reEngageStaff({ params: staffId, body: {} }),
  changePassword: (staffId: number, newPassword: string) => changePassword({ params: staffId, body: { newPassword } }),
  setStatus: (staffId: number, active: boolean) => setStatus({ params: staffId, body: { active } }),
  createUserAccount: (staffId: number, account: { username: string; password: string; groupId: number | null }) => createUserAccount({ params: staffId, body: account }),
  updateUserAccount: (staffId: number, groupId: number | null) => updateUserAccount({ params: staffId, body: { groupId } }),
  setUserRole: (staffId: number, roleId: number, enabled: boolean) => setUserRole({ params: staffId, body: { roleId, enabled } }),
  setUserRoles: (staffId: number, roleIds: readonly number[]) => setUserRoles({ params: staffId, body: { roleIds } }),
  getAllRoles: () => getAllRoles(),

  getUserGroups: () => getUserGroups(),
  createUserGroup: (description: string, roleIds: readonly number[]) => createUserGroup({ body: { description, roleIds } }),
  updateUserGroup: (id: number, description: string, roleIds: readonly number[]) => updateUserGroup({ params: id, body: { description, roleIds } }),
  getGroupRoles: async (id: number) => (await getGroupRoles({ params: id })).assignedRoleIds,
  setGroupRole: (id: number, roleId: number, enabled: boolean) => setGroupRole({ params: id, body: { roleId, enabled } }),
  deleteUserGroup: (id: number) => deleteUserGroup({ params: id }),

  getDesignations: () => getDesignations(),
  createDesignation: (description: string, linkGroupId: number | null) => createDesignation({ body: { description, linkGroupId, roleIds: [] } }),
  updateDesignation: (id: number, description: string, linkGroupId: number | null) => updateDesignation({ params: id, body: { description, linkGroupId, roleIds: [] } }),
  getDesignationRoles: async (id: number) => (await getDesignationRoles({ params: id })).assignedRoleIds,
  setDesignationRole: (id: number, roleId: number, enabled: boolean) => setDesignationRole({ params: id, body: { roleId, enabled } }),
  deleteDesignation: (id: number) => deleteDesignation({ params: id }),
} as const
