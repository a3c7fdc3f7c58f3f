import type { ComponentType } from 'react'

// Who sees a section of the settings page: everyone, administrators (role 33),
// only the user named "admin", or administrators and that user.
export type SectionAudience = 'everyone' | 'administrators' | 'admin-user' | 'administrators-and-admin-user'

export interface SettingsSectionProps {
  isAdministrator: boolean
}

// One section of the settings page, declared by the area that owns it and
// placed in the page's list by `app/`.
export interface SettingsSectionDeclaration {
  id: string
  label: string
  audience: SectionAudience
  content: ComponentType<SettingsSectionProps>
  // Embedded panels save on their own and show no "Save Changes" bar.
  ownSaving?: boolean
}

// A panel an area places inside a section of the settings page, below the
// section's own settings: `section` names a catalogue section ("Payroll")
// or a declared section's id. A catalogue section that holds no settings
// still appears for its panel. Panels save on their own.
export interface SettingsPanelDeclaration {
  id: string
  section: string
  audience: SectionAudience
  content: ComponentType<SettingsPanelProps>
}

// What the settings page offers a panel: a configuration value as stored, its
// save (the page shows the outcome) and a refresh of the page's settings.
export interface SettingsPanelHost {
  value: (key: string) => unknown
  isSaving: (key: string) => boolean
  save: (key: string, label: string, value: boolean) => Promise<void>
  refresh: () => Promise<void>
}

export interface SettingsPanelProps extends SettingsSectionProps {
  host: SettingsPanelHost
}
