import type { ReactNode } from 'react'
import { CentredPanel } from '../../kit/CentredPanel.tsx'
import { LoadingSpinner } from '../../kit/LoadingSpinner.tsx'
import { settings } from '../../platform/config/settings.ts'
import { is_browser_runtime } from '../../platform/runtime/runtime.ts'
import { AppHandOffActions } from './AppHandOffActions.tsx'
import { BrowserAppPrompt } from './BrowserAppPrompt.tsx'
import { downloadBaseOf } from './downloadLinks.ts'
import { DownloadPage, DownloadPath } from './DownloadPage.tsx'

// What the gate needs of the business settings.
export interface BrowserAccessSettings {
  loading: boolean
  enableBrowserAccess?: boolean
  appDownload?: string
}

export function BrowserAccessGate({ access, children }: { access: BrowserAccessSettings; children: ReactNode }) {
  const downloadBase = downloadBaseOf(access.appDownload)
  if (window.location.pathname === DownloadPath) return <DownloadPage downloadBase={downloadBase} />
  if (!is_browser_runtime()) return <>{children}</>
  if (access.loading && access.enableBrowserAccess === undefined) {
    return <LoadingSpinner message="Loading application settings..." />
  }
  if (access.enableBrowserAccess ?? settings.allowBrowserAccess) {
    return (
      <>
        {children}
        <BrowserAppPrompt downloadBase={downloadBase} />
      </>
    )
  }
  return (
    <CentredPanel label="Quillmar App Required">
      <h1>Quillmar App Required</h1>
      <p role="alert">Your business has restricted browser access. Open Quillmar from the installed app to continue.</p>
      <AppHandOffActions downloadBase={downloadBase} />
    </CentredPanel>
  )
}
