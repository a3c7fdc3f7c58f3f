import { afterEach, describe, expect, it, vi } from 'vitest'
import { AuthService } from './authService.ts'

const now = Math.floor(Date.now() / 1000)
const token = (iat: number, exp: number): string => `h.${btoa(JSON.stringify({ iat, exp }))}.s`
const Fresh = token(now, now + 3600)

const json = (status: number, body: unknown): Response =>
  new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json' } })

describe('AuthService.login', () => {
  afterEach(() => {
    vi.unstubAllGlobals()
  })

  it.each([
    {
      name: 'a valid sign-in stores the token and the user',
      reply: json(200, { success: true, data: { user: { username: 'ada', token: Fresh } } }),
      outcome: { success: true },
      stored: Fresh,
    },
    {
      name: 'an expired password stores nothing',
      reply: json(200, { success: true, data: { user: { username: 'ada', token: Fresh, passwordStatus: 'Expired' } } }),
      outcome: { success: false, passwordExpired: true },
      stored: null,
    },
    {
      name: 'a token from a clock 20 minutes behind the device stores nothing',
      reply: json(200, { success: true, data: { user: { username: 'ada', token: token(now - 1200, now - 600) } } }),
      outcome: { success: false, clockSkewed: true },
      stored: null,
    },
    {
      name: 'a reply without a user is refused',
      reply: json(200, { success: true, data: { other: 1 } }),
      outcome: { success: false, message: 'Invalid response format' },
      stored: null,
    },
    {
      name: 'an unregistered device asks for set-up',
      reply: json(403, { status: 403, title: 'Unregistered', errorCode: 'Quillmar.Tenant.UnregisteredDevice' }),
      outcome: { success: false, requiresDeviceSetup: true, message: 'Device not recognized. Redirecting to device registration...' },
      stored: null,
    },
    {
      name: 'a wrong password shows the service message',
      reply: json(401, { status: 401, title: 'Invalid username or password.', errorCode: 'Quillmar.Auth.InvalidCredentials' }),
      outcome: { success: false, error: expect.objectContaining({ message: 'Invalid username or password.' }) as unknown },
      stored: null,
    },
  ])('$name', async ({ reply, outcome, stored }) => {
    vi.stubGlobal('fetch', () => Promise.resolve(reply))
    expect(await AuthService.login({ identifier: 'ada', password: 'x' })).toMatchObject(outcome)
    expect(localStorage.getItem('quillmar_access_token')).toBe(stored)
  })

  it('builds no Authorization header from an expired token and signs out', () => {
    const reload = vi.fn()
    vi.stubGlobal('location', { href: location.href, hostname: location.hostname, reload })
    localStorage.setItem('quillmar_access_token', token(now - 100, now - 10))
    localStorage.setItem('quillmar_user', '{}')
    const expired = vi.fn()
    window.addEventListener('auth:tokenExpired', expired)
    expect(AuthService.getAuthenticatedHeaders()).not.toHaveProperty('Authorization')
    expect(expired).toHaveBeenCalledTimes(1)
    expect(reload).toHaveBeenCalledTimes(1)
    expect(localStorage.getItem('quillmar_access_token')).toBeNull()
    window.removeEventListener('auth:tokenExpired', expired)
  })
})
