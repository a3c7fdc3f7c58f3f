import { get_platform_kind, get_runtime_kind } from '../../platform/runtime/runtime.ts'
import type { VersionState } from '../../platform/version/versionState.ts'
import { DesktopUpdateService, type UpdateCallbacks, type UpdateResult } from './desktopUpdateService.ts'
import { getPlatformDownloadLink } from './downloadLinks.ts'

export interface UpdateAction {
  label: string
  url: string
  // The desktop flow answers its result; the browser's reload answers nothing.
  action: ((callbacks: UpdateCallbacks) => Promise<UpdateResult> | undefined) | null
}

export function getUpdateAction(state: VersionState, base: string): UpdateAction {
  const runtime = get_runtime_kind()
  if (runtime === 'browser') {
    return {
      label: 'Refresh',
      url: '',
      action: () => {
        window.location.reload()
        return undefined
      },
    }
  }
  const platform = get_platform_kind()
  const url = getPlatformDownloadLink(state, platform, base)
  if (runtime === 'desktop') {
    return { label: 'Update app', url, action: (callbacks: UpdateCallbacks) => DesktopUpdateService.checkAndInstall(callbacks) }
  }
  return { label: platform === 'android' ? 'Download APK' : 'Download update', url, action: null }
}
