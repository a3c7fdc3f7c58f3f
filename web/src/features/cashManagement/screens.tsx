import { screensAt, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { CashEvacuationScreen } from './CashEvacuationScreen.tsx'

export const cashManagementScreens: readonly ScreenDeclaration[] = screensAt(
  ['/operations/accounts/cashevacuation', '/operations/accounts/evacuation', '/operations/cashcontrol/evacuate', '/reporting/accounts/evacuation'],
  CashEvacuationScreen,
)
