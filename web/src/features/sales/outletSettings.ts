import { is_native_shell } from '../../platform/runtime/runtime.ts'
import type { SettingsDocument } from '../../platform/settings/settingsCatalog.ts'
import { SettingsService } from '../../platform/settings/settingsService.ts'

// The outlet's settings as last loaded for the current business and outlet.
export function outletSettings(): SettingsDocument | null {
  return SettingsService.getCachedSettings()
}

export function outletConfig(): Record<string, unknown> {
  return outletSettings()?.config ?? {}
}

const DefaultOfflineWindowMinutes = 60
const NativeWindowLimit = 480
const BrowserWindowLimit = 10_080

// How long cached catalogue data may stand in for the service: the installed
// application's window in a native shell, the browser's window elsewhere.
export function offlineWindowMinutes(document: SettingsDocument | null = outletSettings()): number {
  const native = is_native_shell()
  const value = native ? document?.offlineSales?.installedAppDurationMinutes : document?.offlineSales?.validationWindowMinutes
  const limit = native ? NativeWindowLimit : BrowserWindowLimit
  return typeof value === 'number' && Number.isInteger(value) && value >= 1 && value <= limit ? value : DefaultOfflineWindowMinutes
}
