import { render, screen } from '@testing-library/react'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

const VerificationArea = '../features/receiptVerification/receiptVerificationArea.ts'

// The verification page arrives on its own; the page is opened from a
// receipt's QR code, often on a phone with a poor connection.
async function openVerification() {
  const { PublicScreens } = await import('./PublicScreens.tsx')
  render(<PublicScreens>the set-up gate</PublicScreens>)
}

beforeEach(() => {
  vi.resetModules()
  window.history.replaceState(null, '', '/verify-receipt')
})

afterEach(() => {
  vi.doUnmock(VerificationArea)
  window.history.replaceState(null, '', '/')
})

describe('the receipt verification address', () => {
  it('shows the verification page, not the set-up gate', async () => {
    await openVerification()
    expect(await screen.findByText('This receipt link is incomplete.')).toBeTruthy()
    expect(screen.queryByText('the set-up gate')).toBeNull()
  })

  it('whose page does not arrive shows our text with "Try again"', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    vi.doMock(VerificationArea, () => {
      throw new TypeError('Failed to fetch dynamically imported module: /assets/receiptVerificationArea.js')
    })
    await openVerification()
    expect(await screen.findByText('This page could not be loaded. Check the connection, then try again.')).toBeTruthy()
    expect(screen.getByRole('button', { name: 'Try again' })).toBeTruthy()
    expect(screen.queryByText(/dynamically imported/)).toBeNull()
  })
})
