import { hasAnyRole, RoleRules } from '../../../platform/auth/roles.ts'

// Who may add levels (role 122), wholesale rows (6) and price profiles (101),
// each on its own.
export interface PriceDefinitionAccess {
  levels: boolean
  wholesales: boolean
  profiles: boolean
}

export const priceDefinitionAccess = (hasRole: (role: number) => boolean): PriceDefinitionAccess => ({
  levels: hasAnyRole(hasRole, RoleRules.priceLevelCreation),
  wholesales: hasAnyRole(hasRole, RoleRules.wholesaleCreation),
  profiles: hasAnyRole(hasRole, RoleRules.priceProfileCreation),
})
