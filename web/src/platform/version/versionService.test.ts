import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { installFakeHost } from '../../test/fakeHost.ts'

const fetchMock = vi.fn<typeof fetch>()

async function fresh() {
  vi.resetModules()
  return {
    ...(await import('./versionService.ts')),
    ...(await import('./startupVersionCheck.ts')),
  }
}

beforeEach(() => {
  vi.stubGlobal('fetch', fetchMock)
  fetchMock.mockReset()
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
})
afterEach(() => {
  vi.unstubAllGlobals()
  vi.restoreAllMocks()
})

describe('release headers', () => {
  it('keeps a learnt severity and refuses unsafe links and schemes', async () => {
    const { VersionService } = await fresh()
    VersionService.updateFromResponseHeaders(new Headers({ 'X-Update-Severity': 'required', 'X-Backend-Version': '2.1.0' }))
    VersionService.updateFromResponseHeaders(
      new Headers({
        'X-Backend-Version': '2.1.1',
        'X-Update-Url': 'javascript:alert(1)',
        'X-Release-Notes-Url': 'https://updates.quillmar.dornvale-cloud.com/notes',
        'X-Deep-Link-Scheme': 'evil://x',
      }),
    )
    expect(VersionService.getState()).toMatchObject({
      updateSeverity: 'required',
      backendVersion: '2.1.1',
      updateUrl: '',
      releaseNotesUrl: 'https://updates.quillmar.dornvale-cloud.com/notes',
      deepLinkScheme: 'quillmar',
    })
  })
})

describe('checkStartupVersion', () => {
  it('in a browser answers unsupported-runtime and sends nothing', async () => {
    const { checkStartupVersion } = await fresh()
    expect(await checkStartupVersion()).toEqual({ checked: false, reason: 'unsupported-runtime' })
    expect(fetchMock).not.toHaveBeenCalled()
  })

  it.each([
    { platform: 'linux', reply: () => new Response('{"backendVersion":"2.1.0","updateSeverity":"optional"}'), expected: { checked: true, updateAvailable: true, version: '2.1.0', severity: 'optional' } },
    { platform: 'windows', reply: () => new Response('{}'), expected: { checked: true, updateAvailable: false, version: '', severity: 'none' } },
    { platform: 'linux', reply: () => new Response('', { status: 503 }), expected: { checked: false, reason: 'failed' } },
  ])('in the desktop host on $platform: $expected.severity$expected.reason', async ({ platform, reply, expected }) => {
    const host = installFakeHost({ quillmar_log_event: () => null })
    const { checkStartupVersion, VersionService } = await fresh()
    VersionService.setState({ platform: platform as 'linux' })
    fetchMock.mockResolvedValue(reply())
    expect(await checkStartupVersion()).toMatchObject(expected)
    expect(fetchMock.mock.calls[0][0]).toBe('https://api.quillmar.dornvale-cloud.com/environment/version')
    expect(Object.keys(fetchMock.mock.calls[0][1]?.headers ?? {})).toEqual(['X-Client-Version', 'X-Runtime', 'X-Platform', 'X-Correlation-Id'])
    host.remove()
  })
})
