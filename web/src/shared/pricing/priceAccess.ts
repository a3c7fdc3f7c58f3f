import { hasAnyRole, RoleRules } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'

export interface PriceAccess {
  // Role 187 or 250 sees the cost, 250 changes it, 4 changes the selling prices.
  seeCost: boolean
  cost: boolean
  prices: boolean
}

// The price editor as a stock line offers it: only to a user who may change
// selling prices.
export function useLinePriceAccess(): PriceAccess | null {
  const { hasRole } = useAuth()
  if (!hasAnyRole(hasRole, RoleRules.productPrices)) return null
  return { seeCost: hasAnyRole(hasRole, RoleRules.costView), cost: hasAnyRole(hasRole, RoleRules.costChange), prices: true }
}

// The outlet product pages save prices for: the page's current one, 0 when none.
export const currentOutletId = (): number => Number(BusinessContext.getCurrentOutletId() ?? 0) || 0
