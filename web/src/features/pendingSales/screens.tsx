import { lazyArea } from '../../platform/routing/lazyArea.ts'
import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'

const pending = lazyArea(() => import('./pendingSalesArea.ts'))
const PendingSalesScreen = pending((area) => area.PendingSalesScreen)

export const pendingSalesScreens: readonly ScreenDeclaration[] = [{ path: '/sales/sales/pending', screen: () => <PendingSalesScreen /> }]
