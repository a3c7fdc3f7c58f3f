import type { ComponentType } from 'react'
import { meetsRule, RoleRules } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { rolesOf, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import type { SettingsPanelDeclaration, SettingsSectionDeclaration } from '../../platform/settings/settingsSection.ts'
import { HotelSectionId } from './settingsSectionIds.ts'
import { settingsPart } from './settingsLoader.ts'

const SettingsPage = settingsPart((area) => area.SettingsPage)

// The settings page's addresses over the sections and panels `app/` composed.
export function settingsScreens(sections: readonly SettingsSectionDeclaration[], panels: readonly SettingsPanelDeclaration[] = []): ScreenDeclaration[] {
  const openAt = (initialSection: string, fromHousekeeping = false): ComponentType =>
    function SettingsRoute() {
      const { user, hasRole } = useAuth()
      const viewer = { isAdministrator: meetsRule(RoleRules.businessAdministration, hasRole), userName: user?.username ?? '' }
      return <SettingsPage sections={sections} panels={panels} viewer={viewer} initialSection={initialSection} fromHousekeeping={fromHousekeeping} />
    }
  return [
    { path: '/settings', screen: openAt('profile') },
    { path: '/settings/printers', screen: openAt('printers') },
    { path: '/settings/hotel', screen: openAt(HotelSectionId, true), guard: rolesOf(RoleRules.businessAdministration) },
    { path: '/settings/mcp', screen: openAt('mcp') },
  ]
}
