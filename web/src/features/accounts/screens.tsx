import { meetsRule, RoleRules } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { screensAt, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'

const accounts = lazyArea(() => import('./accountsArea.ts'))
const TransactorsScreen = accounts((area) => area.TransactorsScreen)

export const accountScreens: readonly ScreenDeclaration[] = screensAt(
  ['/operations/accounts/transactoraccounts', '/operations/transactors/manage'],
  function TransactorsRoute() {
    const { hasRole } = useAuth()
    return <TransactorsScreen sight={{ guests: meetsRule(RoleRules.guestAccounts, hasRole), patients: meetsRule(RoleRules.patientAccounts, hasRole) }} hasRole={hasRole} />
  },
)
