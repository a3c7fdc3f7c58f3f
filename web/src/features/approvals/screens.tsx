import { lazyArea } from '../../platform/routing/lazyArea.ts'
import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'

const approvals = lazyArea(() => import('./approvalsArea.ts'))
const PendingApprovalsScreen = approvals((area) => area.PendingApprovalsScreen)

export const approvalScreens: readonly ScreenDeclaration[] = [{ path: '/administrative/approvals/pending', screen: () => <PendingApprovalsScreen /> }]
