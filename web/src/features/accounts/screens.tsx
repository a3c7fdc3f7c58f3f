import { useAuth } from '../../platform/auth/useAuth.ts'
import { screensAt, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { TransactorsScreen } from './TransactorsScreen.tsx'

export const accountScreens: readonly ScreenDeclaration[] = screensAt(
  ['/operations/accounts/transactoraccounts', '/operations/transactors/manage'],
  function TransactorsRoute() {
    const { hasRole } = useAuth()
    return <TransactorsScreen sight={{ guests: hasRole(193), patients: hasRole(133) }} hasRole={hasRole} />
  },
)
