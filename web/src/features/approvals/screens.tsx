import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PendingApprovalsScreen } from './PendingApprovalsScreen.tsx'

export const approvalScreens: readonly ScreenDeclaration[] = [{ path: '/administrative/approvals/pending', screen: () => <PendingApprovalsScreen /> }]
