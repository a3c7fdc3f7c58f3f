import { act, render, screen } from '@testing-library/react'
import { useEffect } from 'react'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { AuthProvider, IdleQuestionTimeoutMs } from './AuthProvider.tsx'
import type { PendingSalesQueue } from '../pendingSales/pendingSalesQueue.ts'
import { useAuth, type AuthContextValue } from '../../platform/auth/useAuth.ts'

const future = Math.floor(Date.now() / 1000) + 3600
const Token = `h.${btoa(JSON.stringify({ iat: future - 7200, exp: future }))}.s`

const seen: { auth: AuthContextValue | null } = { auth: null }
function Probe() {
  const value = useAuth()
  useEffect(() => {
    seen.auth = value
  })
  return <p data-testid="user">{value.user?.username ?? 'nobody'}</p>
}
const auth = {
  logout: (options?: { idle?: boolean }) => (seen.auth as AuthContextValue).logout(options),
}

function mount(deviceCount: number) {
  localStorage.setItem('quillmar_access_token', Token)
  localStorage.setItem('quillmar_user', JSON.stringify({ username: 'ada', roleString: '1' }))
  const queue: PendingSalesQueue = { syncAll: () => Promise.resolve(), refreshSummary: () => Promise.resolve({ deviceCount }) }
  render(
    <AuthProvider pendingSales={queue}>
      <Probe />
    </AuthProvider>,
  )
}

describe('AuthProvider sign-out', () => {
  afterEach(() => {
    vi.useRealTimers()
  })

  it('restores the stored session', () => {
    mount(0)
    expect(screen.getByTestId('user').textContent).toBe('ada')
  })

  it.each([
    { name: 'one sale is singular', count: 1, title: 'Log out with 1 pending sale?' },
    { name: 'three sales are plural', count: 3, title: 'Log out with 3 pending sales?' },
  ])('asks before leaving sales: $name; "Stay signed in" keeps the user', async ({ count, title }) => {
    mount(count)
    let outcome: Promise<boolean> = Promise.resolve(true)
    act(() => {
      outcome = auth.logout()
    })
    expect(await screen.findByText(title)).toBeTruthy()
    act(() => {
      screen.getByText('Stay signed in').click()
    })
    expect(await outcome).toBe(false)
    expect(screen.getByTestId('user').textContent).toBe('ada')
    expect(localStorage.getItem('quillmar_access_token')).toBe(Token)
  })

  it('an idle sign-out is not held by its own question', async () => {
    vi.useFakeTimers()
    mount(2)
    let outcome: Promise<boolean> = Promise.resolve(false)
    await act(async () => {
      outcome = auth.logout({ idle: true })
      await vi.advanceTimersByTimeAsync(0)
    })
    expect(screen.getByText('Log out with 2 pending sales?')).toBeTruthy()
    await act(async () => {
      await vi.advanceTimersByTimeAsync(IdleQuestionTimeoutMs)
    })
    expect(await outcome).toBe(true)
    expect(screen.getByTestId('user').textContent).toBe('nobody')
    expect(localStorage.getItem('quillmar_access_token')).toBeNull()
  })

  it('a second sign-out while one runs is refused', async () => {
    mount(0)
    let first: Promise<boolean> = Promise.resolve(false)
    let second: Promise<boolean> = Promise.resolve(true)
    act(() => {
      first = auth.logout()
      second = auth.logout()
    })
    expect(await second).toBe(false)
    expect(await first).toBe(true)
  })
})
