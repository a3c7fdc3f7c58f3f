import { keyFamily } from '../../platform/query/keyFamily.ts'

export const staffKeys = keyFamily('staff')
export const staffRoleKeys = keyFamily('staff-roles')
export const staffFormDataKey = ['staff-form-data'] as const
export const allRolesKey = ['staff-all-roles'] as const
export const userGroupKeys = keyFamily('user-groups')
export const designationKeys = keyFamily('designations')
export const staffLogKeys = keyFamily('staff-logs')
export const logCategoryKeys = keyFamily('staff-log-categories')
export const infractionKeys = keyFamily('infractions')
export const driverJobKeys = keyFamily('driver-jobs')
