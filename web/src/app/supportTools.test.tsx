import { describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen } from '@testing-library/react'
import { MemoryRouter } from 'react-router-dom'
import type { SetupResult } from '../platform/business/setupFlow.ts'

vi.mock('../platform/business/setupFlow.ts', () => ({
  setupDeviceAndOutlet: () =>
    Promise.resolve({
      status: 'needs-device-registration',
      requiresDeviceRegistration: true,
      businessInfo: {},
      outlet: { id: 1, name: 'Front' },
      deviceId: 'device-1',
    } as unknown as SetupResult),
}))

const { SetupGate } = await import('../features/setup/SetupGate.tsx')
const { SignInGate } = await import('../features/signIn/SignInGate.tsx')
const { SupportDiagnosticsDialog } = await import('../features/support/SupportDiagnosticsDialog.tsx')
const { AuthProvider } = await import('../shared/session/AuthProvider.tsx')
const { SupportConsoleDialog } = await import('./SupportConsoleDialog.tsx')

function SignInWithTools() {
  return (
    <MemoryRouter>
      <AuthProvider>
        <SignInGate DiagnosticsDialog={SupportDiagnosticsDialog} SupportConsole={SupportConsoleDialog}>
          <p>the application</p>
        </SignInGate>
      </AuthProvider>
    </MemoryRouter>
  )
}

function SetupWithTools() {
  return (
    <SetupGate SupportConsole={SupportConsoleDialog}>
      <p>the application</p>
    </SetupGate>
  )
}

// The set-up gate's first pass reads the browser database, which is slow on a busy machine.
describe('the hidden support console gesture', () => {
  it.each([
    { name: 'the registration dialog', Page: SetupWithTools, button: 'Device registration' },
    { name: 'the sign-in page', Page: SignInWithTools, button: 'Business support' },
  ])('on $name opens the console on the eighth press', async ({ Page, button }) => {
    render(<Page />)
    const target = await screen.findByRole('button', { name: button })
    for (let press = 1; press < 8; press += 1) fireEvent.click(target)
    expect(screen.queryByRole('dialog', { name: 'Host support' })).toBeNull()
    fireEvent.click(target)
    expect(await screen.findByRole('dialog', { name: 'Host support' })).toBeTruthy()
    expect(screen.getByRole('button', { name: 'Sign in as host' })).toBeTruthy()
    fireEvent.click(screen.getByRole('button', { name: 'Close' }))
    expect(screen.queryByRole('dialog', { name: 'Host support' })).toBeNull()
  }, 15_000)
})

describe('the sign-in page', () => {
  it('opens the support diagnostics from its link', async () => {
    render(<SignInWithTools />)
    fireEvent.click(await screen.findByText('Having trouble? View support diagnostics'))
    expect(screen.getByRole('heading', { name: 'Support diagnostics' })).toBeTruthy()
    fireEvent.click(screen.getByRole('button', { name: 'Close diagnostics' }))
    expect(screen.queryByRole('heading', { name: 'Support diagnostics' })).toBeNull()
  })
})
