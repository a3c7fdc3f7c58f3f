import { describe, expect, it } from 'vitest'
import { HostFailure, installFakeHost, type HostCall } from '../../test/fakeHost.ts'
import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'
import { AppZoomManager } from './appZoomManager.ts'

describe('the page zoom', () => {
  it.each([
    { name: 'nothing stored', stored: null, zoom: 1 },
    { name: 'a factor above the range', stored: '7', zoom: 1.5 },
    { name: 'a factor below the range', stored: '0.2', zoom: 0.75 },
    { name: 'text that is no number', stored: 'abc', zoom: 1 },
    { name: 'zero', stored: '0', zoom: 1 },
  ])('reads $name as $zoom', ({ stored, zoom }) => {
    if (stored !== null) localStorage.setItem(LocalStorageKey.appZoom, stored)
    expect(AppZoomManager.getZoom()).toBe(zoom)
  })

  it.each([
    { name: 'in from 1.45', stored: '1.45', step: AppZoomManager.zoomIn, zoom: 1.5 },
    { name: 'out from 0.8', stored: '0.8', step: AppZoomManager.zoomOut, zoom: 0.75 },
    { name: 'in from 1', stored: '1', step: AppZoomManager.zoomIn, zoom: 1.1 },
    { name: 'reset from 1.3', stored: '1.3', step: AppZoomManager.reset, zoom: 1 },
  ])('zooms $name, stores and applies $zoom', async ({ stored, step, zoom }) => {
    localStorage.setItem(LocalStorageKey.appZoom, stored)
    const host = installFakeHost({ 'plugin:webview|set_webview_zoom': () => null })
    try {
      expect(await step()).toBe(zoom)
      expect(localStorage.getItem(LocalStorageKey.appZoom)).toBe(String(zoom))
      expect(host.calls).toEqual<HostCall[]>([{ command: 'plugin:webview|set_webview_zoom', args: { value: zoom } }])
    } finally {
      host.remove()
    }
  })

  it('keeps the stored factor when the host cannot apply it', async () => {
    const host = installFakeHost({
      'plugin:webview|set_webview_zoom': () => {
        throw new HostFailure('Command plugin:webview|set_webview_zoom not allowed by ACL')
      },
    })
    try {
      await expect(AppZoomManager.setZoom(1.2)).rejects.toThrow('not allowed by ACL')
      expect(localStorage.getItem(LocalStorageKey.appZoom)).toBe('1.2')
    } finally {
      host.remove()
    }
  })
})
