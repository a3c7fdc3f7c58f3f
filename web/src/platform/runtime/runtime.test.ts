import { afterEach, describe, expect, it } from 'vitest'
import { get_runtime_kind, is_desktop_host, platformFromNavigator, type PlatformKind } from './runtime.ts'

const windowsAgent = 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36'
const macAgent = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0) AppleWebKit/605.1.15'
const androidAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36'
const linuxAgent = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15'

describe('platformFromNavigator', () => {
  it.each<{ name: string; nav: Parameters<typeof platformFromNavigator>[0]; expected: PlatformKind }>([
    { name: 'Windows agent, empty platform', nav: { platform: '', userAgent: windowsAgent }, expected: 'windows' },
    { name: 'Macintosh agent', nav: { userAgent: macAgent }, expected: 'mac' },
    { name: 'Android wins over its linux', nav: { platform: 'Linux armv8l', userAgent: androidAgent }, expected: 'android' },
    { name: 'iPad', nav: { userAgent: 'Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X)' }, expected: 'ios' },
    { name: 'Linux desktop (WebKitGTK)', nav: { platform: 'Linux x86_64', userAgent: linuxAgent }, expected: 'linux' },
    { name: 'user-agent data first', nav: { userAgentData: { platform: 'Windows' }, platform: 'Linux', userAgent: '' }, expected: 'windows' },
    { name: 'nothing known', nav: { userAgent: 'curl/8' }, expected: 'unknown' },
    { name: 'no navigator', nav: undefined, expected: 'unknown' },
  ])('$name', ({ nav, expected }) => {
    expect(platformFromNavigator(nav)).toBe(expected)
  })
})

describe('runtime kind', () => {
  const globals = window as unknown as Record<string, unknown>
  afterEach(() => {
    for (const name of ['__QUILLMAR_INTERNALS__', '__QUILLMAR__', 'Capacitor']) Reflect.deleteProperty(globals, name)
  })

  it.each([
    { name: 'plain browser', set: {}, desktop: false, kind: 'browser' },
    { name: 'internal bridge global', set: { __QUILLMAR_INTERNALS__: {} }, desktop: true, kind: 'desktop' },
    { name: 'public bridge global', set: { __QUILLMAR__: {} }, desktop: true, kind: 'desktop' },
    { name: 'mobile shell', set: { Capacitor: { isNativePlatform: (): boolean => true } }, desktop: false, kind: 'capacitor' },
    {
      name: 'desktop wins over a mobile runtime',
      set: { Capacitor: { isNativePlatform: (): boolean => true }, __QUILLMAR_INTERNALS__: {} },
      desktop: true,
      kind: 'desktop',
    },
    {
      name: 'a throwing mobile runtime is a browser',
      set: {
        Capacitor: {
          isNativePlatform: (): boolean => {
            throw new Error('no bridge')
          },
        },
      },
      desktop: false,
      kind: 'browser',
    },
  ])('$name', ({ set, desktop, kind }) => {
    Object.assign(globals, set)
    expect(is_desktop_host()).toBe(desktop)
    expect(get_runtime_kind()).toBe(kind)
  })
})
