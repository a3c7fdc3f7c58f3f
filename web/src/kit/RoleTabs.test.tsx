import { act, render, screen } from '@testing-library/react'
import { MemoryRouter, Route, Routes, useLocation } from 'react-router-dom'
import { describe, expect, it } from 'vitest'
import { hasAnyRole } from '../platform/auth/roles.ts'
import { RoleTabs } from './RoleTabs.tsx'
import { useRoleTabs, type GatedTab } from './useRoleTabs.ts'

const tabs: GatedTab[] = [
  { key: 'all', label: 'All' },
  { key: 'inactive', label: 'Inactive', roles: [94] },
]

const renderTabs = (roles: number[], address: string, pageTabs = tabs) => {
  function Page() {
    const state = useRoleTabs(pageTabs, (role) => roles.includes(role))
    const location = useLocation()
    return (
      <>
        <RoleTabs state={state} fallback="/home" />
        <output>{location.search}</output>
      </>
    )
  }
  return render(
    <MemoryRouter initialEntries={[address]}>
      <Routes>
        <Route path="/list" element={<Page />} />
        <Route path="/home" element={<p>home</p>} />
      </Routes>
    </MemoryRouter>,
  )
}

describe('role-gated tabs', () => {
  it('shows only the permitted tabs and moves a forbidden tab in the address to the first permitted one', async () => {
    renderTabs([], '/list?tab=inactive')
    expect(screen.getAllByRole('tab').map((tab) => tab.textContent)).toEqual(['All'])
    await act(() => Promise.resolve())
    expect(screen.getByRole('status').textContent).toBe('?tab=all')
  })

  it('opens the permitted tab the address names', () => {
    renderTabs([94], '/list?tab=inactive')
    expect(screen.getByRole('tab', { selected: true }).textContent).toBe('Inactive')
  })

  it('leaves for the fallback route when no tab is permitted', () => {
    renderTabs([], '/list', [{ key: 'inactive', label: 'Inactive', roles: [94] }])
    expect(screen.getByText('home')).toBeTruthy()
  })

  it.each([
    [[94], [94, 4], true],
    [[187, 250], [250], true],
    [[187, 250], [11], false],
    [[], [1], false],
  ])('hasAnyRole(%j) for a holder of %j is %s', (rule, held, expected) => {
    expect(hasAnyRole((role) => held.includes(role), rule)).toBe(expected)
  })
})
