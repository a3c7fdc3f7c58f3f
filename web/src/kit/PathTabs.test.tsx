import { render, screen, waitFor } from '@testing-library/react'
import { MemoryRouter, Route, Routes, useLocation } from 'react-router-dom'
import { describe, expect, it } from 'vitest'
import { PathTabs, type PathTab } from './PathTabs.tsx'

function Where() {
  return <output aria-label="address">{useLocation().pathname}</output>
}

function show(path: string, allowed: { list: boolean; other: boolean }) {
  const tabs: PathTab[] = [
    { key: 'list', label: 'List', path: '', allowed: allowed.list, owns: ['details'] },
    { key: 'other', label: 'Other', path: 'other', allowed: allowed.other },
  ]
  render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path="/page/*" element={<PathTabs base="/page" tabs={tabs} fallback="/" label="Sections">{(tab) => <p>{tab ? `tab ${tab.key}` : 'a record'}</p>}</PathTabs>} />
        <Route path="*" element={<p>elsewhere</p>} />
      </Routes>
      <Where />
    </MemoryRouter>,
  )
}

describe('tabs by address', () => {
  it.each([
    { name: 'a record of a tab one may open', path: '/page/details/4', allowed: { list: true, other: false }, lands: '/page/details/4', sees: 'a record' },
    { name: "a record of a tab one may not open gives way to the first permitted tab", path: '/page/details/4', allowed: { list: false, other: true }, lands: '/page/other', sees: 'tab other' },
    { name: "a record under a tab's own path one may not open", path: '/page/other/9', allowed: { list: true, other: false }, lands: '/page', sees: 'tab list' },
    { name: "a record under a tab's own path one may open", path: '/page/other/9', allowed: { list: false, other: true }, lands: '/page/other/9', sees: 'a record' },
    { name: 'an address no tab owns stays with the page', path: '/page/loose', allowed: { list: false, other: true }, lands: '/page/loose', sees: 'a record' },
    { name: 'no tab permitted leaves the page', path: '/page/details/4', allowed: { list: false, other: false }, lands: '/', sees: 'elsewhere' },
  ])('$name', async ({ path, allowed, lands, sees }) => {
    show(path, allowed)
    await waitFor(() => { expect(screen.getByRole('status', { name: 'address' }).textContent).toBe(lands) })
    expect(screen.getByText(sees)).toBeTruthy()
  })
})
