import { meetsRule, RoleRules } from '../../../platform/auth/roles.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { rolesOf, type ScreenDeclaration } from '../../../platform/routing/screenDeclaration.ts'
import { lazyArea } from '../../../platform/routing/lazyArea.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'

const refunds = lazyArea(() => import('./refundsArea.ts'))
const RefundScreen = refunds((area) => area.RefundScreen)

export const refundScreens: readonly ScreenDeclaration[] = [
  {
    path: '/sales/sales/refund',
    guard: rolesOf(RoleRules.salesRefunds),
    screen: function RefundRoute() {
      const { hasRole } = useAuth()
      const { config, formatCurrency } = useSettings()
      return (
        <RefundScreen
          canRefundDirectly={meetsRule(RoleRules.refundsWithoutApproval, hasRole)}
          refundPaymentTypes={config.refundPaymentTypes}
          formatMoney={(amount) => formatCurrency(amount)}
        />
      )
    },
  },
]
