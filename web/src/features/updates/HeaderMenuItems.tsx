import { get_platform_kind, is_browser_runtime, is_desktop_host } from '../../platform/runtime/runtime.ts'
import { AppZoomManager, logZoomFailure } from './appZoomManager.ts'
import { getDownloadLabel, getPlatformDownloadLink } from './downloadLinks.ts'
import { useVersionState } from './useVersionState.ts'

// The header menu's item that opens the download options, offered in a browser
// when there is something to download.
export function DownloadMenuItem({ downloadBase, onOpen }: { downloadBase: string; onOpen: () => void }) {
  const state = useVersionState()
  const platform = get_platform_kind()
  if (!is_browser_runtime() || getPlatformDownloadLink(state, platform, downloadBase) === '') return null
  return (
    <button type="button" role="menuitem" title="Download Quillmar Business Solution for full sales and printing features" onClick={onOpen}>
      {getDownloadLabel(platform)}
    </button>
  )
}

const ZoomButtons = [
  { label: 'Zoom out', zoom: AppZoomManager.zoomOut },
  { label: 'Reset zoom', zoom: AppZoomManager.reset },
  { label: 'Zoom in', zoom: AppZoomManager.zoomIn },
] as const

// The header menu's zoom controls of the desktop host.
export function ZoomMenuItems() {
  if (!is_desktop_host()) return null
  return (
    <div role="group" aria-label="Application zoom controls">
      {ZoomButtons.map(({ label, zoom }) => (
        <button key={label} type="button" role="menuitem" onClick={() => void zoom().catch(logZoomFailure)}>
          {label}
        </button>
      ))}
    </div>
  )
}
