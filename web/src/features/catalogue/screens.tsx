import { hasAnyRole, RoleRules } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { ProductsArea, ProductsPath } from './ProductsArea.tsx'

const priceDefinitions = (hasRole: (role: number) => boolean) => ({
  levels: hasAnyRole(hasRole, RoleRules.priceLevelCreation),
  wholesales: hasAnyRole(hasRole, RoleRules.wholesaleCreation),
  profiles: hasAnyRole(hasRole, RoleRules.priceProfileCreation),
})

export const catalogueScreens: readonly ScreenDeclaration[] = [
  {
    path: `${ProductsPath}/*`,
    screen: function ProductsRoute() {
      const { hasRole } = useAuth()
      return <ProductsArea access={{ inactive: hasAnyRole(hasRole, RoleRules.inactiveProducts), cost: hasAnyRole(hasRole, RoleRules.costView), adjustStock: hasAnyRole(hasRole, RoleRules.stockAdjustment), prices: hasAnyRole(hasRole, RoleRules.productPrices), costChange: hasAnyRole(hasRole, RoleRules.costChange), priceDefinitions: priceDefinitions(hasRole) }} />
    },
  },
]
