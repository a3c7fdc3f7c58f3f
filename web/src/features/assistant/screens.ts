import { type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

// The assistant's own numbers; the placeholder until built.
export const assistantScreens: readonly ScreenDeclaration[] = [
  { path: '/mcp/internal', screen: Later },
]
