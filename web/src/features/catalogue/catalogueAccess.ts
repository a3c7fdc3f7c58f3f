import { hasAnyRole, RoleRules } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { priceDefinitionAccess } from './pricing/priceDefinitionAccess.ts'
import type { CatalogueAccess } from './ProductsScreen.tsx'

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
