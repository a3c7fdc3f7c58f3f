import { afterEach, describe, expect, it, vi } from 'vitest'
import { HostFailure, installFakeHost } from '../../test/fakeHost.ts'
import { HostContract } from '../../test/hostContract.ts'
import { callHost } from './hostBridge.ts'
import { HostCommand } from './hostCommands.ts'

describe('callHost', () => {
  let host: ReturnType<typeof installFakeHost> | null = null
  afterEach(() => {
    host?.remove()
    host = null
  })

  it('outside the desktop host answers a failure without calling anything', async () => {
    expect(await callHost(HostCommand.getValue, { key: 'deviceId' })).toEqual({
      ok: false,
      error: 'The desktop host is not available',
    })
  })

  it.each([
    { name: 'a reply', handler: () => 'true', expected: { ok: true, value: 'true' } },
    {
      name: 'a rejection keeps the host text',
      handler: () => {
        throw new HostFailure('Cannot read Quillmar storage value: Is a directory (os error 21)')
      },
      expected: { ok: false, error: 'Cannot read Quillmar storage value: Is a directory (os error 21)' },
    },
  ])('$name', async ({ handler, expected }) => {
    host = installFakeHost({ quillmar_get_value: handler })
    expect(await callHost(HostCommand.getValue, { key: 'deviceId' })).toEqual(expected)
  })

  it('a reply of another shape than the contract declares fails at the call', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    Object.defineProperty(window, '__QUILLMAR_INTERNALS__', { value: { invoke: () => Promise.resolve({ value: 'true' }) }, configurable: true })
    expect(await callHost(HostCommand.getValue, { key: 'deviceId' })).toEqual({ ok: false, error: 'The desktop host answered something unexpected' })
    expect(await callHost(HostCommand.readOfflineSales, {})).toEqual({ ok: true, value: { value: 'true' } })
    Reflect.deleteProperty(window, '__QUILLMAR_INTERNALS__')
  })

  it('a wrongly spelled argument gets the framework text', async () => {
    host = installFakeHost({ quillmar_get_value: () => null })
    expect(await callHost(HostCommand.getValue, { Key: 'deviceId' })).toEqual({
      ok: false,
      error: 'invalid args `key` for command `quillmar_get_value`: command quillmar_get_value missing required key key',
    })
  })
})

describe('host command contract', () => {
  it('covers every host command the page names', () => {
    expect(Object.values(HostCommand).filter((name) => !HostContract.has(name))).toEqual([])
  })
})
