import { hasAnyRole } from '../../platform/auth/roles.ts'
import { isSystemAccount } from './staffModel.ts'
import type { StaffRecord } from './staffReaders.ts'

// What the signed-in user may do on the staff screens.
export interface StaffRights {
  staff: boolean
  accounts: boolean
  designations: boolean
  userGroups: boolean
  readLogs: boolean
  adminUser: boolean
  passwordChanges: boolean
}

export const StaffRoles = { staff: [27, 28], accounts: [28], designations: [22, 27], userGroups: [214, 27], readLogs: [30] } as const

export function staffRightsOf(hasRole: (role: number) => boolean, userName: string, passwordChanges: boolean): StaffRights {
  return {
    staff: hasAnyRole(hasRole, StaffRoles.staff),
    accounts: hasAnyRole(hasRole, StaffRoles.accounts),
    designations: hasAnyRole(hasRole, StaffRoles.designations),
    userGroups: hasAnyRole(hasRole, StaffRoles.userGroups),
    readLogs: hasAnyRole(hasRole, StaffRoles.readLogs),
    adminUser: userName.toLowerCase() === 'admin',
    passwordChanges,
  }
}

export type StaffAction =
  | 'details'
  | 'edit'
  | 'status'
  | 'disengage'
  | 're-engage'
  | 'delete'
  | 'create-account'
  | 'roles'
  | 'user-group'
  | 'password'

export const StaffActionLabels: Record<StaffAction, string> = {
  details: 'View Details',
  edit: 'Edit Details',
  status: 'Set Status',
  disengage: 'Disengage',
  're-engage': 'Re-engage',
  delete: 'Delete',
  'create-account': 'Create Account',
  roles: 'Assign Roles',
  'user-group': 'Update User Group',
  password: 'Change Password',
}

// A row's actions in their order; the system account offers only its details.
export function staffActionsOf(staff: StaffRecord, rights: StaffRights): StaffAction[] {
  if (isSystemAccount(staff)) return ['details']
  const hasAccount = staff.username !== null && staff.username !== ''
  const actions: StaffAction[] = ['details']
  if (rights.staff) {
    actions.push('edit')
    if (staff.disengaged) actions.push('re-engage')
    else actions.push('status', 'disengage')
    if (!hasAccount) actions.push('delete')
  }
  if (rights.accounts) {
    if (!hasAccount) actions.push('create-account')
    else {
      actions.push('roles', 'user-group')
      if (rights.passwordChanges) actions.push('password')
    }
  }
  return actions
}
