import { Download, RotateCcw, ZoomIn, ZoomOut } from 'lucide-react'
import { MenuGroup, MenuItem, MenuSeparator } from '../../kit/Menu.tsx'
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
    <MenuItem icon={<Download aria-hidden="true" size={16} />} title="Download Quillmar Business Solution for full sales and printing features" onSelect={onOpen}>
      {getDownloadLabel(platform)}
    </MenuItem>
  )
}

const ZoomButtons = [
  { label: 'Zoom out', zoom: AppZoomManager.zoomOut, Icon: ZoomOut },
  { label: 'Reset zoom', zoom: AppZoomManager.reset, Icon: RotateCcw },
  { label: 'Zoom in', zoom: AppZoomManager.zoomIn, Icon: ZoomIn },
] as const

// The header menu's zoom controls of the desktop host.
export function ZoomMenuItems() {
  if (!is_desktop_host()) return null
  return (
    <>
      <MenuSeparator />
      <MenuGroup label="Application zoom controls">
        {ZoomButtons.map(({ label, zoom, Icon }) => (
          <MenuItem key={label} keepOpen icon={<Icon aria-hidden="true" size={16} />} onSelect={() => void zoom().catch(logZoomFailure)}>
            {label}
          </MenuItem>
        ))}
      </MenuGroup>
    </>
  )
}
