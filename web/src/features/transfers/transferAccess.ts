import { hasAnyRole, RoleRules } from '../../platform/auth/roles.ts'

// What the signed-in user may do on the transfer pages.
export interface TransferAccess {
  move: boolean
  receive: boolean
  values: boolean
}

export const transferAccessOf = (hasRole: (role: number) => boolean): TransferAccess => ({
  move: hasAnyRole(hasRole, RoleRules.stockMovement),
  receive: hasAnyRole(hasRole, RoleRules.stockReceiving),
  values: hasAnyRole(hasRole, RoleRules.costView),
})
