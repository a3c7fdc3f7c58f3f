import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { HostFailure, installFakeHost, storageHandlers, type HostHandler } from '../../test/fakeHost.ts'
import { closeDatabase } from './databaseConnection.ts'
import { LocalDatabase } from './localDatabase.ts'
import { NativeStorageService } from './nativeStorageService.ts'

const failing: HostHandler = () => {
  throw new HostFailure('Cannot write Quillmar storage value: File name too long (os error 36)')
}

beforeEach(async () => {
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
  closeDatabase()
  indexedDB.deleteDatabase('QuillmarDB')
  await LocalDatabase.init()
})

afterEach(() => {
  vi.restoreAllMocks()
})

describe('NativeStorageService in a browser', () => {
  it('keeps values in the local database', async () => {
    await NativeStorageService.setItem('deviceInfo', { id: 3 })
    expect(await LocalDatabase.getItem('deviceInfo')).toEqual({ id: 3 })
    expect(await NativeStorageService.getItem('deviceInfo')).toEqual({ id: 3 })
    await NativeStorageService.removeItem('deviceInfo')
    expect(await NativeStorageService.getItem('deviceInfo')).toBeNull()
  })
})

describe('NativeStorageService in the desktop host', () => {
  let files: Map<string, string>
  let host: ReturnType<typeof installFakeHost>
  const withHost = (overrides: Record<string, HostHandler> = {}): void => {
    files = new Map()
    host = installFakeHost({ ...storageHandlers(files), ...overrides })
  }
  afterEach(() => {
    host.remove()
  })

  it('writes the JSON text to the host and leaves the local database alone', async () => {
    withHost()
    await NativeStorageService.setItem('deviceId', 'abc')
    expect(files.get('deviceId')).toBe('"abc"')
    expect(await LocalDatabase.getItem('deviceId')).toBeNull()
    expect(await NativeStorageService.getItem('deviceId')).toBe('abc')
  })

  it.each([
    { name: 'an empty text', stored: '' },
    { name: 'a JSON null', stored: 'null' },
  ])('$name reads as missing', async ({ stored }) => {
    withHost()
    files.set('deviceInfo', stored)
    expect(await NativeStorageService.getItem('deviceInfo')).toBeNull()
  })

  it('moves a value stored in the browser into the host on first read', async () => {
    await LocalDatabase.setItem('deviceId', 'from-browser')
    withHost()
    expect(await NativeStorageService.getItem('deviceId')).toBe('from-browser')
    expect(files.get('deviceId')).toBe('"from-browser"')
  })

  it.each<{
    name: string
    overrides: Record<string, HostHandler>
    act: () => Promise<unknown>
    local: string
    result: unknown
    after?: unknown
  }>([
    { name: 'read', overrides: { quillmar_get_value: failing }, act: () => NativeStorageService.getItem('k'), local: 'kept', result: 'kept' },
    {
      name: 'write',
      overrides: { quillmar_set_value: failing },
      act: () => NativeStorageService.setItem('k', 'new'),
      local: 'old',
      result: undefined,
      after: 'new',
    },
    {
      name: 'remove',
      overrides: { quillmar_remove_value: failing },
      act: () => NativeStorageService.removeItem('k'),
      local: 'old',
      result: undefined,
      after: null,
    },
  ])('a failing host $name falls back to the local database', async ({ overrides, act, local, result, after }) => {
    await LocalDatabase.setItem('k', local)
    withHost(overrides)
    await expect(act()).resolves.toEqual(result)
    if (after !== undefined) expect(await LocalDatabase.getItem('k')).toEqual(after)
    expect(console.warn).toHaveBeenCalled()
  })

  it('remove clears the host and the local database', async () => {
    await LocalDatabase.setItem('k', 'local')
    withHost()
    files.set('k', '"hosted"')
    await NativeStorageService.removeItem('k')
    expect(files.has('k')).toBe(false)
    expect(await LocalDatabase.getItem('k')).toBeNull()
  })
})
