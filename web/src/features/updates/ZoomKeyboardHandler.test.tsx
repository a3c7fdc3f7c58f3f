import { afterEach, describe, expect, it } from 'vitest'
import { fireEvent, render, waitFor } from '@testing-library/react'
import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'
import { installFakeHost } from '../../test/fakeHost.ts'
import { ZoomKeyboardHandler } from './ZoomKeyboardHandler.tsx'

let host: ReturnType<typeof installFakeHost> | null = null
afterEach(() => {
  host?.remove()
  host = null
})

describe('the zoom keys of the desktop host', () => {
  it.each([
    { key: '+', modifier: { ctrlKey: true }, zoom: '1.1' },
    { key: '=', modifier: { ctrlKey: true }, zoom: '1.1' },
    { key: '-', modifier: { ctrlKey: true }, zoom: '0.9' },
    { key: '_', modifier: { ctrlKey: true }, zoom: '0.9' },
    { key: '0', modifier: { metaKey: true }, zoom: '1' },
  ])('$key with $modifier stores $zoom and keeps the browser from zooming', async ({ key, modifier, zoom }) => {
    localStorage.setItem(LocalStorageKey.appZoom, '1')
    host = installFakeHost({ 'plugin:webview|set_webview_zoom': () => null })
    render(<ZoomKeyboardHandler />)
    const browserZooms = fireEvent.keyDown(window, { key, ...modifier })
    expect(browserZooms).toBe(false)
    await waitFor(() => {
      expect(localStorage.getItem(LocalStorageKey.appZoom)).toBe(zoom)
    })
  })

  it('leaves the keys alone without Ctrl or the command key', () => {
    localStorage.setItem(LocalStorageKey.appZoom, '1.2')
    host = installFakeHost({ 'plugin:webview|set_webview_zoom': () => null })
    render(<ZoomKeyboardHandler />)
    expect(fireEvent.keyDown(window, { key: '+' })).toBe(true)
    expect(fireEvent.keyDown(window, { key: '+', altKey: true })).toBe(true)
    expect(localStorage.getItem(LocalStorageKey.appZoom)).toBe('1.2')
  })
})
