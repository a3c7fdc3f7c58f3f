import { lazyArea, shownInside } from '../../platform/routing/lazyArea.ts'
import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import type { SettingsSectionDeclaration } from '../../platform/settings/settingsSection.ts'

const area = lazyArea(() => import('./assistantArea.ts'))

export const assistantScreens: readonly ScreenDeclaration[] = [{ path: '/mcp/internal', screen: area((module) => module.MyMcpNumbersScreen) }]

// The settings page's section for the public support number.
export const publicMcpSettingsSection: SettingsSectionDeclaration = {
  id: 'mcp',
  label: 'MCP',
  audience: 'administrators-and-admin-user',
  content: shownInside(area((module) => module.PublicMcpSection)),
  ownSaving: true,
}

// The staff details' panel of a staff account's linked numbers.
export const McpStaffDetailPanel = shownInside(area((module) => module.McpStaffPanel))
