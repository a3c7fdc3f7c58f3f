import { useState, type ReactNode } from 'react'
import { DownloadOptionsDialog } from '../features/updates/DownloadOptionsDialog.tsx'
import { DownloadMenuItem, ZoomMenuItems } from '../features/updates/HeaderMenuItems.tsx'

// The header menu's download and zoom items. The download options dialog is
// kept apart from the menu so that closing the menu leaves the dialog open.
export function useHeaderTools(downloadBase: string): { menuItems: ReactNode; dialog: ReactNode } {
  const [downloading, setDownloading] = useState(false)
  return {
    menuItems: (
      <>
        <DownloadMenuItem downloadBase={downloadBase} onOpen={() => { setDownloading(true) }} />
        <ZoomMenuItems />
      </>
    ),
    dialog: downloading && <DownloadOptionsDialog downloadBase={downloadBase} onClose={() => { setDownloading(false) }} />,
  }
}
