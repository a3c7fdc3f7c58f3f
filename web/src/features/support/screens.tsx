import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { HostSupportPage } from './HostSupportPage.tsx'
import { SupportDiagnosticsDialog } from './SupportDiagnosticsDialog.tsx'

export const supportScreens: readonly ScreenDeclaration[] = [
  { path: '/support/maintenance', screen: () => <HostSupportPage embedded />, guard: 'host' },
]

export const supportJourneyScreens = {
  'support-diagnostics': () => <SupportDiagnosticsDialog open onClose={() => undefined} />,
  'host-support': () => {
    BusinessContext.setCurrentTenant('journey-business')
    return <HostSupportPage embedded />
  },
}
