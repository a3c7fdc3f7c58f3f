import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { HostFailure, installFakeHost, type HostHandler } from '../test/fakeHost.ts'
import { StartupSessionGuard } from './startupSessionGuard.ts'

const SessionKeys = ['quillmar_access_token', 'quillmar_user', 'quillmar_menu', 'quillmar_menu_version']

beforeEach(() => {
  for (const key of [...SessionKeys, 'themeMode']) localStorage.setItem(key, 'saved')
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
})
afterEach(() => {
  vi.restoreAllMocks()
})

const remaining = (): string[] => [...SessionKeys, 'themeMode'].filter((key) => localStorage.getItem(key) !== null)

describe('StartupSessionGuard.prepareForStartup', () => {
  it('in a browser keeps the session', async () => {
    expect(await StartupSessionGuard.prepareForStartup()).toBe(false)
    expect(remaining()).toHaveLength(5)
  })

  it.each<{ name: string; handler: HostHandler; required: boolean }>([
    { name: 'the first start discards the session', handler: () => true, required: true },
    { name: 'a reload within the run keeps it', handler: () => false, required: false },
    {
      name: 'a failing host asks for a sign-in',
      handler: () => {
        throw new HostFailure('unused')
      },
      required: true,
    },
  ])('$name', async ({ handler, required }) => {
    const host = installFakeHost({ quillmar_consume_startup_reauthentication: handler })
    const answer = await StartupSessionGuard.prepareForStartup()
    host.remove()
    expect(answer).toBe(required)
    expect(remaining()).toEqual(required ? ['themeMode'] : [...SessionKeys, 'themeMode'])
  })
})
