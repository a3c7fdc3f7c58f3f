import { describe, expect, it } from 'vitest'
import { render, screen, within } from '@testing-library/react'
import { MemoryRouter } from 'react-router-dom'
import { SettingsContext, type SettingsContextValue } from '../platform/settings/useSettings.ts'
import { SettingsPage } from '../features/settings/SettingsPage.tsx'
import { AppSettingsPanels, AppSettingsSections } from './settingsSections.ts'

const settings = { apiSettings: { settingGroups: [] }, config: {}, refreshSettings: () => Promise.resolve() } as unknown as SettingsContextValue

function openMcp(viewer: { isAdministrator: boolean; userName: string }) {
  render(
    <MemoryRouter>
      <SettingsContext.Provider value={settings}>
        <SettingsPage sections={AppSettingsSections} panels={AppSettingsPanels} viewer={viewer} initialSection="mcp" />
      </SettingsContext.Provider>
    </MemoryRouter>,
  )
  return within(screen.getByRole('navigation', { name: 'Settings sections' }))
}

describe('the settings page opened at its MCP section', () => {
  it.each([
    { name: 'an administrator other than the user admin', viewer: { isAdministrator: true, userName: 'owner' }, lands: 'MCP' },
    { name: 'a cashier', viewer: { isAdministrator: false, userName: 'ada' }, lands: 'Profile' },
    { name: 'the user admin without the role', viewer: { isAdministrator: false, userName: 'ADMIN' }, lands: 'MCP' },
    { name: 'the user admin holding the role', viewer: { isAdministrator: true, userName: 'Admin' }, lands: 'MCP' },
  ])('for $name shows $lands', ({ viewer, lands }) => {
    const nav = openMcp(viewer)
    expect(nav.queryByRole('button', { name: 'MCP' }) !== null).toBe(lands === 'MCP')
    expect(nav.getByRole('button', { current: 'page' }).textContent).toBe(lands)
  })
})
