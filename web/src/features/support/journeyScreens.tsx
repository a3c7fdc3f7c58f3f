import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { HostSupportPage } from './HostSupportPage.tsx'
import { SupportDiagnosticsDialog } from './SupportDiagnosticsDialog.tsx'

export const supportJourneyScreens = {
  'support-diagnostics': () => <SupportDiagnosticsDialog open onClose={() => undefined} />,
  'host-support': () => {
    BusinessContext.setCurrentTenant('journey-business')
    return <HostSupportPage embedded />
  },
}
