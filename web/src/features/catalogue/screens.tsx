import { hasAnyRole, RoleRules } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { priceDefinitionAccess } from './pricing/priceDefinitionAccess.ts'
import { ProductsPath } from './productsPath.ts'

const catalogue = lazyArea(() => import('./ProductsArea.tsx'))
const ProductsArea = catalogue((area) => area.ProductsArea)

export const catalogueScreens: readonly ScreenDeclaration[] = [
  {
    path: `${ProductsPath}/*`,
    screen: function ProductsRoute() {
      const { hasRole } = useAuth()
      return <ProductsArea access={{ inactive: hasAnyRole(hasRole, RoleRules.inactiveProducts), cost: hasAnyRole(hasRole, RoleRules.costView), adjustStock: hasAnyRole(hasRole, RoleRules.stockAdjustment), prices: hasAnyRole(hasRole, RoleRules.productPrices), costChange: hasAnyRole(hasRole, RoleRules.costChange), priceDefinitions: priceDefinitionAccess(hasRole) }} />
    },
  },
]
