import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PendingSalesScreen } from './PendingSalesScreen.tsx'

export const pendingSalesScreens: readonly ScreenDeclaration[] = [{ path: '/sales/sales/pending', screen: () => <PendingSalesScreen /> }]
