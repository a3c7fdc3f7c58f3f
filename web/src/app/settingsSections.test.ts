import { describe, expect, it } from 'vitest'
import { hasSaveBar, visibleSections } from '../features/settings/sectionVisibility.ts'
import { AppSettingsPanels, AppSettingsSections } from './settingsSections.ts'

const shownTo = (viewer: { isAdministrator: boolean; userName: string }) => visibleSections(AppSettingsSections, [{ name: 'Hotel', settings: [] }], viewer, AppSettingsPanels)

describe("the settings page's sections", () => {
  it('are, for the user admin holding the role, these in this order', () => {
    expect(shownTo({ isAdministrator: true, userName: 'admin' }).map((section) => [section.id, section.label])).toEqual([
      ['profile', 'Profile'],
      ['appearance', 'Appearance'],
      ['printers', 'Printers'],
      ['security', 'Security'],
      ['notifications', 'Notifications'],
      ['config', 'All Settings'],
      ['catalog:Hotel', 'Hotel'],
      ['catalog:Loyalty', 'Loyalty'],
      ['catalog:Payroll', 'Payroll'],
      ['outletSettings', 'Outlet Settings'],
      ['device', 'Device & API'],
      ['integrations', 'Integrations'],
      ['mcp', 'MCP'],
      ['system', 'System'],
      ['help', 'Help & Support'],
    ])
  })

  it('hold the storefront notifications in "Notifications", with no save bar there, in "Integrations", "MCP" or "catalog:Payroll"', () => {
    const shown = shownTo({ isAdministrator: true, userName: 'admin' })
    expect(shown.find((section) => section.id === 'notifications')?.panels.map((panel) => panel.id)).toEqual(['storefront-notifications'])
    expect(shown.filter((section) => !hasSaveBar(section)).map((section) => section.id)).toEqual(expect.arrayContaining(['notifications', 'catalog:Payroll', 'integrations', 'mcp']))
  })
})
