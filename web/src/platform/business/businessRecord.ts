// The business information record as the page reads it, and the rules on it.

export interface OutletDevice {
  id: string
  description?: string
  pointOfSaleId?: number
  isActive?: boolean
  activeUsername?: string
  activeUserDisplayName?: string
}

export interface Outlet {
  id: number
  name: string
  devices?: OutletDevice[]
}

export interface BusinessInfo {
  businessId?: string
  hostName?: string
  businessName?: string
  isDemo?: boolean
  selectedOutletId?: number | string | null
  requiresDeviceRegistration?: boolean
  allowsPasswordChanges?: boolean
  outlets?: Outlet[]
  device?: { id?: string; description?: string; pointOfSaleId?: number }
}

const asInteger = (value: unknown): number => Number.parseInt(String(value), 10)

export function getOutlet(info: BusinessInfo | null, outletId: unknown): Outlet | null {
  const wanted = asInteger(outletId)
  if (!info?.outlets || Number.isNaN(wanted)) return null
  return info.outlets.find((outlet) => asInteger(outlet.id) === wanted) ?? null
}

export const isOutletValid = (info: BusinessInfo | null, outletId: unknown): boolean => getOutlet(info, outletId) !== null

export function isDeviceRegistered(info: BusinessInfo | null, deviceId: string, outletId: unknown): boolean {
  return getOutlet(info, outletId)?.devices?.some((device) => device.id === deviceId) ?? false
}

export function isValidCachedRecord(record: BusinessInfo | null, tenant: string | null): record is BusinessInfo {
  if (!record || typeof record !== 'object') return false
  if (typeof record.requiresDeviceRegistration !== 'boolean' || typeof record.allowsPasswordChanges !== 'boolean') return false
  if (record.isDemo === true && (record.selectedOutletId === undefined || record.selectedOutletId === null)) return false
  return !tenant || record.businessId === tenant || record.hostName === tenant
}

// A stored outlet may be a list or a comma-joined text: its first element counts.
export function firstOutletId(value: unknown): string | null {
  const first: unknown = Array.isArray(value) ? value[0] : value
  if (typeof first !== 'string' && typeof first !== 'number') return null
  const text = String(first).split(',')[0].trim()
  return text === '' ? null : text
}
