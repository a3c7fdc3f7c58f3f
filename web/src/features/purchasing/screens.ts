import { createElement } from 'react'
import { hasAnyRole, RoleRules } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PostingPath } from './postingPaths.ts'
import type { ProductEditor } from './wizard/productEditor.ts'

const purchasing = lazyArea(() => import('./purchasingArea.ts'))
const Posting = purchasing((area) => area.PostingRoute)

// The stock posting page and its sub-routes; `productEditor` is the catalogue's
// product form the purchase wizard offers.
export const purchasingScreens = ({ productEditor }: { productEditor: ProductEditor }): readonly ScreenDeclaration[] => [
  {
    path: `${PostingPath}/*`,
    screen: function StockPostingRoute() {
      const { hasRole } = useAuth()
      return createElement(Posting, { showCost: hasAnyRole(hasRole, RoleRules.costView), canPay: hasAnyRole(hasRole, RoleRules.supplyPayments), canCorrect: hasAnyRole(hasRole, RoleRules.supplyCorrection), canChangePrice: hasAnyRole(hasRole, RoleRules.productPrices), productEditor })
    },
  },
]
