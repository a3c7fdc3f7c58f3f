import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor } from '@testing-library/react'
import { MemoryRouter } from 'react-router-dom'
import { Header } from '../features/shell/Header.tsx'
import { DefaultDownloadBase } from '../features/updates/downloadLinks.ts'
import { LocalStorageKey } from '../platform/storage/storageKeys.ts'
import { installFakeHost } from '../test/fakeHost.ts'
import { useHeaderTools } from './useHeaderTools.tsx'

function HeaderWithTools() {
  const { menuItems, dialog } = useHeaderTools(DefaultDownloadBase)
  return (
    <MemoryRouter>
      <Header menuItems={menuItems} />
      {dialog}
    </MemoryRouter>
  )
}

function openMenu(): void {
  render(<HeaderWithTools />)
  // The menu opens from its button as from the keyboard.
  fireEvent.keyDown(screen.getByRole('button', { name: 'More options' }), { key: 'Enter' })
}

describe('the header menu', () => {
  it('opens the download options from its download item in a browser', () => {
    openMenu()
    expect(screen.queryByRole('group', { name: 'Application zoom controls' })).toBeNull()
    fireEvent.click(screen.getByRole('menuitem', { name: 'Get Desktop App' }))
    expect(screen.getByText('Download Quillmar Business Solution')).toBeTruthy()
    fireEvent.mouseDown(document.body)
    fireEvent.click(screen.getByRole('button', { name: 'Close download options' }))
    expect(screen.queryByText('Download Quillmar Business Solution')).toBeNull()
  })

  it('zooms the desktop host from its zoom items', async () => {
    const host = installFakeHost({ 'plugin:webview|set_webview_zoom': () => null })
    try {
      openMenu()
      expect(screen.queryByRole('menuitem', { name: 'Get Desktop App' })).toBeNull()
      fireEvent.click(screen.getByRole('menuitem', { name: 'Zoom in' }))
      await waitFor(() => {
        expect(localStorage.getItem(LocalStorageKey.appZoom)).toBe('1.1')
      })
      fireEvent.click(screen.getByRole('menuitem', { name: 'Reset zoom' }))
      await waitFor(() => {
        expect(host.calls.at(-1)?.args).toEqual({ value: 1 })
      })
    } finally {
      host.remove()
    }
  })
})
