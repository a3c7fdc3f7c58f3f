import { DeviceService } from '../storage/deviceService.ts'
import { LocalStorageKey } from '../storage/storageKeys.ts'

export const TenantScopeChangedEvent = 'quillmar:tenant-scope-changed'

export interface Capabilities {
  isDemo: boolean
  requiresDeviceRegistration: boolean
  allowsPasswordChanges: boolean
}

const InitialCapabilities: Capabilities = { isDemo: false, requiresDeviceRegistration: true, allowsPasswordChanges: true }

// The business the page works for, held in memory; the set-up keeps the
// persisted copy.
let currentTenant: string | null = null
let currentOutletId: string | null = null
let currentOutletName: string | null = null
let capabilities: Capabilities = { ...InitialCapabilities }

// The product's web domain: each business has its own sub-domain under it.
export const KNOWN_DOMAINS = ['dornvale-cloud.com']
export const RESERVED_SUBDOMAINS = ['dev', 'test', 'staging', 'www', 'app', 'api']
const DevelopmentHost = 'localhost.quillmar.test'

// Without a document (a log line written as a page goes away) there is no host to read.
export function getTenantFromHostname(host: string = typeof location === 'undefined' ? '' : location.hostname): string | null {
  const name = host.toLowerCase().replace(/:\d+$/, '')
  if (name === DevelopmentHost) return 'dev'
  const labels = name.split('.')
  if (labels.length < 3) return null
  if (!KNOWN_DOMAINS.includes(labels.slice(-2).join('.'))) return null
  return RESERVED_SUBDOMAINS.includes(labels[0]) ? null : labels[0]
}

function scopeChanged(): void {
  window.dispatchEvent(new CustomEvent(TenantScopeChangedEvent))
}

export const BusinessContext = {
  getCurrentTenant: (): string | null => currentTenant ?? getTenantFromHostname(),
  setCurrentTenant(id: string | null): void {
    if (id === currentTenant) return
    currentTenant = id
    scopeChanged()
  },
  getCurrentOutletId: (): string | null => currentOutletId,
  setCurrentOutletId(id: string | number | null): void {
    const text = id === null ? null : String(id)
    if (text === currentOutletId) return
    currentOutletId = text
    scopeChanged()
  },
  getCurrentOutletName: (): string | null => currentOutletName,
  setCurrentOutletName(name: string | null): void {
    currentOutletName = name
  },
  setCapabilities(record: Partial<Record<keyof Capabilities, unknown>>): void {
    capabilities = {
      isDemo: record.isDemo === true,
      requiresDeviceRegistration: record.requiresDeviceRegistration !== false,
      allowsPasswordChanges: record.allowsPasswordChanges !== false,
    }
  },
  getCapabilities: (): Capabilities => ({ ...capabilities }),
  clearCurrentState(): void {
    currentTenant = null
    currentOutletId = null
    currentOutletName = null
    capabilities = { ...InitialCapabilities }
  },
} as const

export function getRequestTenant(): { businessId: string; outletId: string } {
  return { businessId: BusinessContext.getCurrentTenant() ?? '', outletId: currentOutletId ?? '' }
}

export function identityHeaders(withOutlet = true): Record<string, string> {
  const headers: Record<string, string> = {
    DeviceId: DeviceService.getCachedDeviceId(),
    Deployment: 'cloud',
    BusinessId: BusinessContext.getCurrentTenant() ?? '',
  }
  if (withOutlet && currentOutletId !== null) headers.OutletId = currentOutletId
  return headers
}

export function storedAccessToken(): string | null {
  try {
    return localStorage.getItem(LocalStorageKey.accessToken)
  } catch {
    return null
  }
}
