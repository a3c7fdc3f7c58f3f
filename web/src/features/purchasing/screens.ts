import { createElement } from 'react'
import { hasAnyRole, RoleRules } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PostingPath } from './postingPaths.ts'

const purchasing = lazyArea(() => import('./purchasingArea.ts'))
const Posting = purchasing((area) => area.PostingRoute)

// The stock posting page and its sub-routes.
export const purchasingScreens: readonly ScreenDeclaration[] = [
  {
    path: `${PostingPath}/*`,
    screen: function StockPostingRoute() {
      const { hasRole } = useAuth()
      return createElement(Posting, { showCost: hasAnyRole(hasRole, RoleRules.costView), canPay: hasAnyRole(hasRole, RoleRules.supplyPayments), canCorrect: hasAnyRole(hasRole, RoleRules.supplyCorrection), canChangePrice: hasAnyRole(hasRole, RoleRules.productPrices) })
    },
  },
]
