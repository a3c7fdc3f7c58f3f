import { screensAt as each, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

// Integrations and the service's integration tests; the placeholder until built.
export const integrationScreens: readonly ScreenDeclaration[] = [
  ...each(['/administrative/integrations/manage', '/administrative/system/integration-tests'], Later),
]
