import { lazyArea, shownInside } from '../../platform/routing/lazyArea.ts'
import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'

const support = lazyArea(() => import('./supportArea.ts'))
const HostSupportPage = support((area) => area.HostSupportPage)

// The support console and the diagnostics, which the set-up and sign-in
// gates open from their hidden gestures.
export const HostSupportDialog = shownInside(HostSupportPage)
export const SupportDiagnosticsDialog = shownInside(support((area) => area.SupportDiagnosticsDialog))

export const supportScreens: readonly ScreenDeclaration[] = [
  { path: '/support/maintenance', screen: () => <HostSupportPage embedded />, guard: 'host' },
]
