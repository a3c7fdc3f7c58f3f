import { DeviceService } from '../storage/deviceService.ts'
import { LocalStorageKey } from '../storage/storageKeys.ts'

// The tenant the page works for, set by the business set-up; every request
// to the business service names it.
let businessId = ''
let outletId = ''

export function setRequestTenant(tenant: { businessId: string; outletId?: string }): void {
  businessId = tenant.businessId
  outletId = tenant.outletId ?? ''
}

export function getRequestTenant(): { businessId: string; outletId: string } {
  return { businessId, outletId }
}

export function identityHeaders(withOutlet = true): Record<string, string> {
  const headers: Record<string, string> = {
    BusinessId: businessId,
    DeviceId: DeviceService.getCachedDeviceId(),
    Deployment: 'cloud',
  }
  if (withOutlet && outletId !== '') headers.OutletId = outletId
  return headers
}

export function storedAccessToken(): string | null {
  try {
    return localStorage.getItem(LocalStorageKey.accessToken)
  } catch {
    return null
  }
}
