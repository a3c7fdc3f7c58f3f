import type { ComponentType } from 'react'
import { AppHandOffActions } from '../features/updates/AppHandOffActions.tsx'
import { downloadBaseOf } from '../features/updates/downloadLinks.ts'
import { CentredPanel } from '../kit/CentredPanel.tsx'
import { safeAddress } from '../platform/links/safeAddress.ts'
import { is_native_shell } from '../platform/runtime/runtime.ts'
import { useSettings } from '../platform/settings/useSettings.ts'

// In a plain browser an outlet may keep selling to the installed program.
export function BrowserSalesGate({ Screen }: { Screen: ComponentType }) {
  const { apiSettings, config } = useSettings()
  if (is_native_shell() || config.enableSalesInBrowser !== false) return <Screen />
  const download = safeAddress(apiSettings?.baseUrls?.appDownload)
  return (
    <CentredPanel label="Quillmar App Required for Sales">
      <h1>Quillmar App Required for Sales</h1>
      <p>Your business has restricted sales from regular browsers. Open Quillmar from the installed app to continue selling.</p>
      <AppHandOffActions downloadBase={download === null ? '' : downloadBaseOf(download)} />
    </CentredPanel>
  )
}
