import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { MemoryRouter, Route, Routes, useLocation } from 'react-router-dom'
import { AuthContext, type AuthContextValue } from '../../platform/auth/useAuth.ts'
import { MobileBottomBar } from './MobileBottomBar.tsx'

function Where() {
  return <output aria-label="Address">{useLocation().pathname}</output>
}

function show(permissions: readonly string[], at = '/sales/sales/index') {
  const auth = { hasAccess: (permission: string) => permissions.includes(permission) } as unknown as AuthContextValue
  render(
    <AuthContext.Provider value={auth}>
      <MemoryRouter initialEntries={[at]}>
        <MobileBottomBar />
        <Routes>
          <Route path="*" element={<Where />} />
        </Routes>
      </MemoryRouter>
    </AuthContext.Provider>,
  )
}

const bar = () => within(screen.getByRole('navigation', { name: 'Mobile navigation' }))
const address = () => screen.getByRole('status', { name: 'Address' }).textContent

describe('the mobile bottom bar', () => {
  it.each([
    { entry: 'Dashboard', to: '/' },
    { entry: 'Notifications', to: '/notifications' },
    { entry: 'Settings', to: '/settings' },
    { entry: 'Profile', to: '/profile' },
  ])('$entry opens $to', ({ entry, to }) => {
    show([])
    fireEvent.click(bar().getByRole('link', { name: entry }))
    expect(address()).toBe(to)
  })

  it('offers Dashboard, Menu, Notifications, Settings and Profile, in that order', () => {
    show([])
    expect([...screen.getByRole('navigation', { name: 'Mobile navigation' }).querySelectorAll('a, button')].map((entry) => entry.textContent)).toEqual(['Dashboard', 'Menu', 'Notifications', 'Settings', 'Profile'])
  })

  it('Menu opens the sections the user may open as large buttons; one opens its section and closes the sheet', async () => {
    show(['sales.view', 'reports.view'])
    fireEvent.click(bar().getByRole('button', { name: 'Menu' }))
    const sheet = within(await screen.findByRole('dialog', { name: 'Menu Sections' }))
    expect(sheet.getAllByRole('button').map((entry) => entry.textContent).filter((text) => text !== '')).toEqual(['Sales', 'Reporting'])
    fireEvent.click(sheet.getByRole('button', { name: 'Reporting' }))
    expect(address()).toBe('/reporting')
    await waitFor(() => {
      expect(screen.queryByRole('dialog', { name: 'Menu Sections' })).toBeNull()
    })
  })

  it('the sheet closes by its close button without leaving the page', async () => {
    show(['sales.view'])
    fireEvent.click(bar().getByRole('button', { name: 'Menu' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Close modal' }))
    await waitFor(() => {
      expect(screen.queryByRole('dialog', { name: 'Menu Sections' })).toBeNull()
    })
    expect(address()).toBe('/sales/sales/index')
  })
})
