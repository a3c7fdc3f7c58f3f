import { shownInside } from '../../platform/routing/lazyArea.ts'
import type { SettingsSectionDeclaration, SettingsSectionProps } from '../../platform/settings/settingsSection.ts'
import { settingsPart } from './settingsLoader.ts'

// A section arrives with the settings page; the page stays while it does.
const section = (pick: Parameters<typeof settingsPart<SettingsSectionProps>>[0]) => shownInside(settingsPart<SettingsSectionProps>(pick))

const AllSettingsSection = section((area) => area.AllSettingsSection)
const AppearanceSection = section((area) => area.AppearanceSection)
const DeviceSection = section((area) => area.DeviceSection)
const HelpSection = section((area) => area.HelpSection)
const OutletSettingsSection = section((area) => area.OutletSettingsSection)
const ProfileSection = section((area) => area.ProfileSection)
const SecuritySection = section((area) => area.SecuritySection)
const SystemSection = section((area) => area.SystemSection)

// A section that holds only the panels areas place in it.
const PanelsOnly = () => null

// The settings page's own sections; `app/` places them among the sections
// other areas declare.
export const SettingsSections = {
  // Nothing of it is saved here, so it has no save bar.
  profile: { id: 'profile', label: 'Profile', audience: 'everyone', content: ProfileSection, ownSaving: true },
  appearance: { id: 'appearance', label: 'Appearance', audience: 'everyone', content: AppearanceSection },
  security: { id: 'security', label: 'Security', audience: 'administrators', content: SecuritySection },
  notifications: { id: 'notifications', label: 'Notifications', audience: 'administrators', content: PanelsOnly, ownSaving: true },
  allSettings: { id: 'config', label: 'All Settings', audience: 'administrators', content: AllSettingsSection },
  outlet: { id: 'outletSettings', label: 'Outlet Settings', audience: 'administrators', content: OutletSettingsSection },
  device: { id: 'device', label: 'Device & API', audience: 'administrators', content: DeviceSection },
  system: { id: 'system', label: 'System', audience: 'administrators', content: SystemSection },
  help: { id: 'help', label: 'Help & Support', audience: 'everyone', content: HelpSection },
} as const satisfies Record<string, SettingsSectionDeclaration>
