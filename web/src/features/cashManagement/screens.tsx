import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { screensAt, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'

const cash = lazyArea(() => import('./cashManagementArea.ts'))
const CashEvacuationScreen = cash((area) => area.CashEvacuationScreen)

export const cashManagementScreens: readonly ScreenDeclaration[] = screensAt(
  ['/operations/accounts/cashevacuation', '/operations/accounts/evacuation', '/operations/cashcontrol/evacuate', '/reporting/accounts/evacuation'],
  CashEvacuationScreen,
)
