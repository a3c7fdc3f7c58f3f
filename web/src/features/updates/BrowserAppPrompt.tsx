import { useState } from 'react'
import { get_platform_kind, is_browser_runtime } from '../../platform/runtime/runtime.ts'
import { dismissPrompt, isPromptDismissed } from './browserPromptDismissal.ts'
import { DownloadPath } from './DownloadPage.tsx'
import { getDownloadLabel, getPlatformDownloadLink } from './downloadLinks.ts'
import { openInstalledApp } from './handOff.ts'
import { useVersionState } from './useVersionState.ts'

export function BrowserAppPrompt({ downloadBase }: { downloadBase: string }) {
  const state = useVersionState()
  const [open, setOpen] = useState(
    () => is_browser_runtime() && window.location.pathname !== DownloadPath && !isPromptDismissed(),
  )
  if (!open) return null
  const platform = get_platform_kind()
  const link = getPlatformDownloadLink(state, platform, downloadBase)
  const dismiss = (): void => {
    dismissPrompt()
    setOpen(false)
  }
  return (
    <div role="dialog" aria-modal="true" aria-labelledby="browser-app-prompt-title">
      <button type="button" aria-label="Continue in browser" onClick={dismiss}>
        ×
      </button>
      <h2 id="browser-app-prompt-title">Use Quillmar from the app</h2>
      <p>The installed app is more secure for sales, supports direct printing, and keeps device identity more reliable than a browser.</p>
      {link !== '' && (
        <a href={link} onClick={dismiss}>
          {getDownloadLabel(platform)}
        </a>
      )}
      <button
        type="button"
        onClick={() => {
          openInstalledApp()
        }}
      >
        Open app
      </button>
      <a
        href="#"
        onClick={(event) => {
          event.preventDefault()
          dismiss()
        }}
      >
        Continue in browser
      </a>
    </div>
  )
}
