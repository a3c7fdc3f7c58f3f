import { publicMcpSettingsSection } from '../features/assistant/screens.tsx'
import { printerSettingsSection } from '../features/printing/screens.tsx'
import { SettingsSections as Own } from '../features/settings/sections.ts'
import type { SettingsSectionDeclaration } from '../platform/settings/settingsSection.ts'

// The settings page's sections in their order; an area adds its section here
// as one entry (the catalogue sections follow "All Settings" by themselves).
export const AppSettingsSections: readonly SettingsSectionDeclaration[] = [
  Own.profile,
  Own.appearance,
  printerSettingsSection,
  Own.security,
  Own.allSettings,
  Own.outlet,
  Own.device,
  publicMcpSettingsSection,
  Own.system,
  Own.help,
]
