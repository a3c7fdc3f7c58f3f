import { AppShell } from '../features/shell/AppShell.tsx'
import { downloadBaseOf } from '../features/updates/downloadLinks.ts'
import { useSettings } from '../platform/settings/useSettings.ts'
import { useHeaderTools } from './useHeaderTools.tsx'

export function ShellWithHeaderTools() {
  const { apiSettings } = useSettings()
  const { menuItems, dialog } = useHeaderTools(downloadBaseOf(apiSettings?.baseUrls?.appDownload))
  return (
    <>
      <AppShell headerMenuItems={menuItems} />
      {dialog}
    </>
  )
}
