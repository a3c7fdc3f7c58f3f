import { publicMcpSettingsSection } from '../features/assistant/screens.tsx'
import { integrationsSettingsSection } from '../features/integrations/screens.tsx'
import { payrollTaxSettingsPanel } from '../features/payroll/screens.tsx'
import { printerSettingsSection } from '../features/printing/screens.tsx'
import { automaticDiscountSettingsPanel } from '../features/sales/screens.tsx'
import { SettingsSections as Own } from '../features/settings/sections.ts'
import { storefrontNotificationsPanel } from '../features/storefront/screens.ts'
import type { SettingsPanelDeclaration, SettingsSectionDeclaration } from '../platform/settings/settingsSection.ts'

// The settings page's sections in their order; an area adds its section here
// as one entry (the catalogue sections follow "All Settings" by themselves).
export const AppSettingsSections: readonly SettingsSectionDeclaration[] = [
  Own.profile,
  Own.appearance,
  printerSettingsSection,
  Own.security,
  Own.notifications,
  Own.allSettings,
  Own.outlet,
  Own.device,
  integrationsSettingsSection,
  publicMcpSettingsSection,
  Own.system,
  Own.help,
]

// Panels areas place inside a section, each naming its section.
export const AppSettingsPanels: readonly SettingsPanelDeclaration[] = [payrollTaxSettingsPanel, automaticDiscountSettingsPanel, storefrontNotificationsPanel]
