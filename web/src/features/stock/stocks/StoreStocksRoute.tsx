import { useLocation, useNavigate } from 'react-router-dom'
import { hasAnyRole, RoleRules } from '../../../platform/auth/roles.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { StoreStocksScreen } from './StoreStocksScreen.tsx'
import type { StockTab } from './stockRows.ts'

export const StocksPath = '/operations/stocks/stocks'
// The catalogue's product pages, which the stock list opens for a product.
const ProductPagesPath = '/administrative/products/products'

const tabOf = (state: unknown): StockTab | undefined => {
  const tab = (state as { tab?: unknown } | null)?.tab
  return tab === 'all' || tab === 'out' || tab === 'low' ? tab : undefined
}

export function StoreStocksRoute() {
  const { hasRole } = useAuth()
  const can = (rule: readonly number[]) => hasAnyRole(hasRole, rule)
  const access = { cost: can(RoleRules.costView), prices: can(RoleRules.productPrices), adjustStock: can(RoleRules.stockAdjustment), deleteProducts: can(RoleRules.inactiveProducts) }
  const navigate = useNavigate()
  const location = useLocation()
  return (
    <StoreStocksScreen
      access={access}
      initialTab={tabOf(location.state)}
      onOpen={(path, row) => {
        navigate(`${ProductPagesPath}/${path}`, { state: { from: StocksPath, ...(path.startsWith('edit/') && row ? { product: row.productId } : {}) } })
      }}
    />
  )
}
