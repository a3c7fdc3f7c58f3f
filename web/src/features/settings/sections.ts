import type { SettingsSectionDeclaration } from '../../platform/settings/settingsSection.ts'
import { AllSettingsSection } from './AllSettingsSection.tsx'
import { AppearanceSection } from './AppearanceSection.tsx'
import { DeviceSection } from './DeviceSection.tsx'
import { HelpSection } from './HelpSection.tsx'
import { OutletSettingsSection } from './OutletSettingsSection.tsx'
import { ProfileSection } from './ProfileSection.tsx'
import { SecuritySection } from './SecuritySection.tsx'
import { SystemSection } from './SystemSection.tsx'

// The settings page's own sections; `app/` places them among the sections
// other areas declare.
export const SettingsSections = {
  profile: { id: 'profile', label: 'Profile', audience: 'everyone', content: ProfileSection },
  appearance: { id: 'appearance', label: 'Appearance', audience: 'everyone', content: AppearanceSection },
  security: { id: 'security', label: 'Security', audience: 'administrators', content: SecuritySection },
  allSettings: { id: 'config', label: 'All Settings', audience: 'administrators', content: AllSettingsSection },
  outlet: { id: 'outletSettings', label: 'Outlet Settings', audience: 'administrators', content: OutletSettingsSection },
  device: { id: 'device', label: 'Device & API', audience: 'administrators', content: DeviceSection },
  system: { id: 'system', label: 'System', audience: 'administrators', content: SystemSection },
  help: { id: 'help', label: 'Help & Support', audience: 'everyone', content: HelpSection },
} as const satisfies Record<string, SettingsSectionDeclaration>
