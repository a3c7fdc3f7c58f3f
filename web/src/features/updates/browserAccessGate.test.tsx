import { describe, expect, it } from 'vitest'
import { render, screen } from '@testing-library/react'
import { installFakeHost } from '../../test/fakeHost.ts'
import { BrowserAccessGate, type BrowserAccessSettings } from './BrowserAccessGate.tsx'

describe('the browser access gate', () => {
  it.each<{ name: string; desktop: boolean; access: BrowserAccessSettings; shows: string }>([
    { name: 'a browser while the settings load', desktop: false, access: { loading: true }, shows: 'Loading application settings...' },
    { name: 'a browser the business shuts out', desktop: false, access: { loading: false, enableBrowserAccess: false }, shows: 'Quillmar App Required' },
    { name: 'a browser the business allows', desktop: false, access: { loading: false, enableBrowserAccess: true }, shows: 'Use Quillmar from the app' },
    { name: 'the desktop host whatever the settings say', desktop: true, access: { loading: false, enableBrowserAccess: false }, shows: 'the application' },
  ])('in $name shows "$shows"', ({ desktop, access, shows }) => {
    const host = desktop ? installFakeHost() : null
    try {
      render(
        <BrowserAccessGate access={access}>
          <p>the application</p>
        </BrowserAccessGate>,
      )
      expect(screen.getByText(shows)).toBeTruthy()
    } finally {
      host?.remove()
    }
  })
})
