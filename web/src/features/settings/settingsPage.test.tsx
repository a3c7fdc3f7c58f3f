import { useState, type ReactNode } from 'react'
import { describe, expect, it, vi } from 'vitest'
import { act, fireEvent, render, screen, waitFor } from '@testing-library/react'
import { MemoryRouter } from 'react-router-dom'
import { useToasts } from '../../kit/toastStore.ts'
import type { SettingsDocument } from '../../platform/settings/settingsCatalog.ts'
import { SettingsService } from '../../platform/settings/settingsService.ts'
import { SettingsContext, type SettingsContextValue } from '../../platform/settings/useSettings.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { settingsFakeData, settingsRoutes, type SettingsFakeData } from './fakeRoutes.ts'
import { SettingsPage } from './SettingsPage.tsx'
import { ProfileSection } from './ProfileSection.tsx'
import { AuthContext, type AuthContextValue } from '../../platform/auth/useAuth.ts'
import { SettingsSections as S } from './sections.ts'

serveFakeService()

// The settings context over the fake service: refreshing reads it again.
function FakeSettings({ initial, children }: { initial: SettingsDocument; children: ReactNode }) {
  const [document, setDocument] = useState(initial)
  const value = {
    apiSettings: document,
    config: document.config ?? {},
    refreshSettings: async () => {
      setDocument(await SettingsService.getSettings(true, true))
    },
  } as unknown as SettingsContextValue
  return <SettingsContext.Provider value={value}>{children}</SettingsContext.Provider>
}

function Toasts() {
  return (
    <ul aria-label="toasts">
      {useToasts().map((toast) => (
        <li key={toast.id}>{toast.message}</li>
      ))}
    </ul>
  )
}

async function show(data: SettingsFakeData, initialSection = 'config') {
  service.use(fakeRoutes(settingsRoutes, data))
  const initial = await SettingsService.getSettings(true, true)
  // The sections arrive with the settings area; fetched first, they show at once.
  await import('./settingsArea.ts')
  render(
    <MemoryRouter>
      <FakeSettings initial={initial}>
        <SettingsPage sections={[S.profile, S.security, S.allSettings, S.help]} viewer={{ isAdministrator: true, userName: 'owner' }} initialSection={initialSection} />
        <Toasts />
      </FakeSettings>
    </MemoryRouter>,
  )
  await act(() => new Promise((resolve) => setTimeout(resolve, 0)))
}

const field = (name: string): HTMLInputElement => screen.getByRole('spinbutton', { name })

describe('the settings page writes each change at once', () => {
  it('saves a switch and reports it', async () => {
    const data = settingsFakeData()
    await show(data)
    fireEvent.click(screen.getByRole('switch', { name: 'Allow negative stock' }))
    await screen.findByText('Allow negative stock enabled')
    expect(data.settingsDocument.config.allowNegative).toBe(true)
    expect(screen.getByRole('switch', { name: 'Allow negative stock' })).toHaveProperty('checked', true)
  })

  it('shows the stored value again when a write fails', async () => {
    const data = settingsFakeData()
    data.failingSettingKeys.add('orderPeriod')
    const console = vi.spyOn(globalThis.console, 'error').mockImplementation(() => undefined)
    await show(data)
    fireEvent.change(field('Order period (days)'), { target: { value: '30' } })
    fireEvent.blur(field('Order period (days)'))
    await screen.findByText('Failed to save Order period (days)')
    expect(field('Order period (days)').value).toBe('14')
    expect(console.mock.calls.some(([text]) => text === 'Failed to update orderPeriod:')).toBe(true)
  })

  it('sends nothing for an unchanged number and refuses an empty one', async () => {
    const data = settingsFakeData()
    const patches = vi.fn()
    service.events.on('request:start', ({ request }) => {
      if (request.method === 'PATCH') patches()
    })
    await show(data)
    fireEvent.blur(field('Order period (days)'))
    fireEvent.change(field('Order period (days)'), { target: { value: '' } })
    fireEvent.keyDown(field('Order period (days)'), { key: 'Enter' })
    await screen.findByText('Order period (days) requires a value')
    expect(field('Order period (days)').value).toBe('14')
    expect(patches).not.toHaveBeenCalled()
  })

  it('writes the cleaning checklist back tidied through its button only', async () => {
    const data = settingsFakeData()
    data.settingsDocument.settingGroups[2].settings[0].value = 'Beds | Towels||Floor'
    await show(data)
    const checklist = screen.getByRole('textbox', { name: 'Cleaning checklist' })
    fireEvent.blur(checklist)
    fireEvent.click(screen.getByRole('button', { name: 'Save cleaning checklist' }))
    await screen.findByText('Cleaning checklist updated')
    expect(data.settingsDocument.config.cleanChecklist).toBe('Beds|Towels|Floor')
  })

  it('changes the offline sales mode, and restores it when the write fails', async () => {
    const data = settingsFakeData()
    vi.spyOn(globalThis.console, 'error').mockImplementation(() => undefined)
    await show(data, 'security')
    const mode = screen.getByRole('combobox', { name: 'Offline Sales Availability' })
    fireEvent.change(mode, { target: { value: '2' } })
    await screen.findByText('Offline sales mode updated to Browser and installed app')
    expect(screen.getByText('Offline sales are allowed from both browser and installed app clients.')).toBeTruthy()
    data.failingOfflineMode.on = true
    fireEvent.change(mode, { target: { value: '0' } })
    await screen.findByText('Failed to save offline sales mode')
    await waitFor(() => {
      expect(mode).toHaveProperty('value', '2')
    })
  })

  it('searches the catalogue from a key typed anywhere, and Escape clears the search', async () => {
    await show(settingsFakeData(), 'help')
    act(() => {
      fireEvent.keyDown(document.body, { key: 'c' })
    })
    const search: HTMLInputElement = screen.getByRole('searchbox', { name: 'Search app configuration' })
    expect(document.activeElement).toBe(search)
    fireEvent.change(search, { target: { value: 'checkout' } })
    await screen.findByText('Search results for "checkout"')
    expect(screen.getByText('Checkout hour')).toBeTruthy()
    fireEvent.keyDown(search, { key: 'Escape' })
    await screen.findByRole('heading', { name: 'Help & Support' })
    expect(search.value).toBe('')
  })
})

describe('the profile section', () => {
  it('shows the signed-in user\'s details to read', () => {
    render(
      <AuthContext.Provider value={{ user: { username: 'demo', firstName: 'Demo', lastName: 'Cashier', email: 'demo@shop.test' } } as unknown as AuthContextValue}>
        <ProfileSection />
      </AuthContext.Provider>,
    )
    for (const [label, value] of [['First Name', 'Demo'], ['Last Name', 'Cashier'], ['Email Address', 'demo@shop.test'], ['Phone Number', '']]) {
      const field = screen.getByLabelText<HTMLInputElement>(label)
      expect(field.value).toBe(value)
      expect(field.readOnly).toBe(true)
    }
  })

  it('speaks to the user, not of the code', () => {
    render(<ProfileSection />)
    expect(screen.getByText(/not saved here/).textContent).toBe('These details are not saved here. An administrator changes your name, e-mail address and phone number in the staff records.')
    expect(screen.queryByText(/persistence|retained/)).toBeNull()
  })
})
