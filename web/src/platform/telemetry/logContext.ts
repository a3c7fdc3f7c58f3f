import { getRequestTenant } from '../api/requestIdentity.ts'
import { get_runtime_kind, is_mobile_shell } from '../runtime/runtime.ts'
import { DeviceService } from '../storage/deviceService.ts'
import { LocalStorageKey } from '../storage/storageKeys.ts'
import { ClientVersion } from '../version/versionState.ts'

function stored(key: string): string | null {
  try {
    return localStorage.getItem(key)
  } catch {
    return null
  }
}

function platformName(): string {
  if (is_mobile_shell()) {
    const name = (window as unknown as { Capacitor?: { getPlatform?: () => string } }).Capacitor?.getPlatform?.()
    if (name) return name
  }
  const nav = typeof navigator === 'undefined' ? undefined : (navigator as { platform?: string })
  return nav?.platform || 'unknown'
}

function storedUser(): { id?: unknown; userId?: unknown; username?: unknown } | null {
  try {
    return JSON.parse(stored(LocalStorageKey.user) ?? 'null') as { id?: unknown; userId?: unknown; username?: unknown } | null
  } catch {
    return null
  }
}

function orAbsent(value: string | null): string | undefined {
  return value === null || value === '' ? undefined : value
}

// Who and where a record comes from; the tenant and device fall back to what
// the page holds in memory when the stored keys are absent.
export function logContext(): Record<string, unknown> {
  const user = storedUser()
  const tenant = getRequestTenant()
  const device = DeviceService.getCachedDeviceId()
  const username = typeof user?.username === 'string' && user.username !== '' ? `${user.username.charAt(0)}***` : undefined
  return {
    appVersion: ClientVersion,
    runtime: get_runtime_kind(),
    platform: platformName(),
    route: typeof location !== 'undefined' ? location.pathname : '',
    online: typeof navigator !== 'undefined' ? navigator.onLine : false,
    businessId: orAbsent(stored(LocalStorageKey.businessId)) ?? orAbsent(tenant.businessId),
    outletId: orAbsent(stored(LocalStorageKey.selectedOutletId)) ?? orAbsent(tenant.outletId),
    deviceId: orAbsent(stored(LocalStorageKey.deviceId)) ?? (device === 'unknown' ? undefined : device),
    userId: user?.id ?? user?.userId,
    username,
  }
}
