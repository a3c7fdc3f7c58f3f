import type { ComponentType } from 'react'

// Who sees a section of the settings page: everyone, administrators (role 33)
// or only the user named "admin".
export type SectionAudience = 'everyone' | 'administrators' | 'admin-user'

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
