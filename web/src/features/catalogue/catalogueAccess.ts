import { hasAnyRole, RoleRules } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { priceDefinitionAccess, type PriceDefinitionAccess } from './pricing/priceDefinitionAccess.ts'

export interface CatalogueAccess {
  // Role 94: the Inactive tab, delete and restore.
  inactive: boolean
  // Roles 187 or 250: cost prices.
  cost: boolean
  // Role 11: stock adjustments.
  adjustStock: boolean
  // Role 4: selling prices; role 250: cost changes.
  prices: boolean
  costChange: boolean
  // Roles 122, 6 and 101: adding price levels, wholesale rows and price profiles.
  priceDefinitions?: PriceDefinitionAccess
}

// What the signed-in user may do in the catalogue, wherever it is shown.
export function useCatalogueAccess(): CatalogueAccess {
  const { hasRole } = useAuth()
  return {
    inactive: hasAnyRole(hasRole, RoleRules.inactiveProducts),
    cost: hasAnyRole(hasRole, RoleRules.costView),
    adjustStock: hasAnyRole(hasRole, RoleRules.stockAdjustment),
    prices: hasAnyRole(hasRole, RoleRules.productPrices),
    costChange: hasAnyRole(hasRole, RoleRules.costChange),
    priceDefinitions: priceDefinitionAccess(hasRole),
  }
}
