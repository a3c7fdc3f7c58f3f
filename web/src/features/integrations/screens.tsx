import { RoleRules } from '../../platform/auth/roles.ts'
import { lazyArea, shownInside } from '../../platform/routing/lazyArea.ts'
import { rolesOf, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import type { SettingsSectionDeclaration } from '../../platform/settings/settingsSection.ts'

const area = lazyArea(() => import('./integrationsArea.ts'))
const administrators = rolesOf(RoleRules.integrations)

// The integration workspace and the service's integration tests, for administrators.
export const integrationScreens: readonly ScreenDeclaration[] = [
  { path: '/administrative/integrations/manage', screen: area((module) => module.IntegrationsScreen), guard: administrators },
  { path: '/administrative/system/integration-tests', screen: area((module) => module.IntegrationTestsScreen), guard: administrators },
  // The security audit, for the support user alone.
  { path: '/support/security-audit', screen: area((module) => module.SecurityAuditScreen), guard: 'host' },
]

// The same workspace as a section of the settings page.
export const integrationsSettingsSection: SettingsSectionDeclaration = {
  id: 'integrations',
  label: 'Integrations',
  audience: 'administrators',
  content: shownInside(area((module) => module.IntegrationsWorkspace)),
  ownSaving: true,
}
