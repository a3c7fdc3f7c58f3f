import { RoleRules } from '../../platform/auth/roles.ts'
import { lazyArea, shownInside } from '../../platform/routing/lazyArea.ts'
import { rolesOf, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import type { SettingsSectionDeclaration } from '../../platform/settings/settingsSection.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

const area = lazyArea(() => import('./integrationsArea.ts'))
const administrators = rolesOf(RoleRules.integrations)

// The integration workspace, for administrators; the integration tests are the placeholder until built.
export const integrationScreens: readonly ScreenDeclaration[] = [
  { path: '/administrative/integrations/manage', screen: area((module) => module.IntegrationsScreen), guard: administrators },
  { path: '/administrative/system/integration-tests', screen: Later, guard: administrators },
]

// The same workspace as a section of the settings page.
export const integrationsSettingsSection: SettingsSectionDeclaration = {
  id: 'integrations',
  label: 'Integrations',
  audience: 'administrators',
  content: shownInside(area((module) => module.IntegrationsWorkspace)),
  ownSaving: true,
}
