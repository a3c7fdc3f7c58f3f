import { lazyArea } from '../../platform/routing/lazyArea.ts'
import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage } from '../../shared/menu/PlaceholderPage.tsx'

const support = lazyArea(() => import('./HostSupportPage.tsx'))
const HostSupportPage = support((area) => area.HostSupportPage)

export const supportScreens: readonly ScreenDeclaration[] = [
  { path: '/support/maintenance', screen: () => <HostSupportPage embedded />, guard: 'host' },
  // The placeholder until the security audit is built.
  { path: '/support/security-audit', screen: PlaceholderPage, guard: 'host' },
]
