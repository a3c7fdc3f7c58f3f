import { act, fireEvent, render, screen } from '@testing-library/react'
import { createElement } from 'react'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { PageDialogs } from '../../kit/PageDialogs.tsx'
import { HostFailure, installFakeHost } from '../../test/fakeHost.ts'
import { getState, type VersionState } from '../../platform/version/versionState.ts'
import { isPromptDismissed, dismissPrompt, PromptDismissalMs } from './browserPromptDismissal.ts'
import { getDownloadLinks, getPlatformDownloadLink } from './downloadLinks.ts'
import { openExternalLink } from './externalLink.ts'
import { buildHandOffLink } from './handOffLink.ts'
import { deepLinkTarget } from './deepLinkRouter.ts'

const base = 'https://updates.example/apps/cloud'
const state = (patch: Partial<VersionState>): VersionState => ({ ...getState(), clientVersion: '2.0.1', ...patch })

afterEach(() => {
  vi.restoreAllMocks()
})

describe('installer links', () => {
  it.each([
    { name: 'a newer service version names its installer', patch: { backendVersion: '2.1.0' }, platform: 'windows', base, link: `${base}/quillmar-cloud-2.1.0-setup.exe` },
    { name: 'without a service version the client version', patch: {}, platform: 'linux', base, link: `${base}/quillmar-cloud-2.0.1-setup.exe` },
    { name: 'a Mac gets the disk image', patch: {}, platform: 'mac', base, link: `${base}/quillmar-cloud-2.0.1.dmg` },
    { name: 'iOS takes the service address', patch: { iosDownloadUrl: 'https://apps.example/ios' }, platform: 'ios', base, link: 'https://apps.example/ios' },
    { name: 'without a base the service Windows address', patch: { windowsDownloadUrl: 'https://w.example/s.exe' }, platform: 'windows', base: '', link: 'https://w.example/s.exe' },
  ] as const)('$name', ({ patch, platform, base: given, link }) => {
    expect(getPlatformDownloadLink(state(patch), platform, given)).toBe(link)
  })

  it('offers no MSI or portable installer without a base', () => {
    expect(getDownloadLinks(state({}), '')).toMatchObject({ windowsMsi: '', windowsPortable: '' })
  })
})

describe('the hand-off link', () => {
  it.each([
    { name: 'a given path with its query', path: '/sales/sales/index?x=1', scheme: '', link: `quillmar://open?url=${encodeURIComponent(`${window.location.origin}/sales/sales/index?x=1`)}` },
    { name: 'the service scheme', path: '/', scheme: 'qm', link: `qm://open?url=${encodeURIComponent(`${window.location.origin}/`)}` },
  ])('$name', ({ path, scheme, link }) => {
    expect(buildHandOffLink(path, state({ deepLinkScheme: scheme }))).toBe(link)
  })
})

describe('opening an external link', () => {
  it.each([
    { name: 'an allowed address opens', refuse: false, opened: true, alerts: 0 },
    { name: 'a refused address is told to the user and reports false', refuse: true, opened: false, alerts: 1 },
  ])('in the desktop host: $name', async ({ refuse, opened, alerts }) => {
    render(createElement(PageDialogs))
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const host = installFakeHost({
      'plugin:opener|open_url': () => {
        if (refuse) throw new HostFailure('Not allowed to open url https://evil.example/')
        return null
      },
    })
    try {
      expect(await act(() => openExternalLink('https://evil.example/'))).toBe(opened)
      // Told in the kit's dialog, not the engine's alert box.
      const told = screen.queryAllByRole('dialog', { name: 'Link not opened' })
      expect(told).toHaveLength(alerts)
      if (alerts > 0) {
        expect(told[0].textContent).toContain('Quillmar could not open this link: https://evil.example/')
        fireEvent.click(screen.getByRole('button', { name: 'OK' }))
      }
    } finally {
      host.remove()
    }
  })

  it.each([
    { name: 'an empty address', url: '', window: {}, opened: false },
    { name: 'a script address', url: 'javascript:alert(1)', window: {}, opened: false },
    { name: 'a blocked pop-up', url: 'https://x.example/', window: null, opened: false },
    { name: 'an opened tab', url: 'https://x.example/', window: {}, opened: true },
  ])('in a browser: $name', async ({ url, window: context, opened }) => {
    vi.spyOn(window, 'open').mockReturnValue(context as Window | null)
    expect(await openExternalLink(url)).toBe(opened)
  })
})

describe('the browser app prompt dismissal', () => {
  it.each([
    { name: 'never dismissed', dismissedAt: null, now: 1_000, dismissed: false },
    { name: 'just dismissed', dismissedAt: 1_000, now: 1_000, dismissed: true },
    { name: 'a day later', dismissedAt: 1_000, now: 1_000 + PromptDismissalMs, dismissed: false },
  ])('$name', ({ dismissedAt, now, dismissed }) => {
    if (dismissedAt !== null) dismissPrompt(dismissedAt)
    expect(isPromptDismissed(now)).toBe(dismissed)
  })
})

describe('mobile links into the page', () => {
  it.each([
    { name: 'a full address', link: 'quillmar://open?url=https%3A%2F%2Fapp.example%2Fsales%3Fx%3D1%23top', target: '/sales?x=1#top' },
    { name: 'a path', link: 'quillmar://open?url=%2Fdashboard', target: '/dashboard' },
    { name: 'a link without url', link: 'quillmar://open', target: null },
    { name: 'an unparseable link', link: 'not a link', target: null },
  ])('$name', ({ link, target }) => {
    expect(deepLinkTarget(link)).toBe(target)
  })
})
