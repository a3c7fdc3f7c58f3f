import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { BusinessService } from '../../platform/business/businessService.ts'
import { DeviceService } from '../../platform/storage/deviceService.ts'
import { scopedPrinterKey } from '../../platform/storage/storageKeys.ts'

function scopePart(value: string | null | undefined, unknown: string): string {
  const cleaned = (value ?? '').trim().replace(/[^A-Za-z0-9_-]/g, '_')
  return cleaned === '' ? unknown : cleaned
}

// The printer data of the signed-in business, outlet and device.
export async function getScopedStorageKey(stem: string, version: number): Promise<string> {
  const tenant = BusinessContext.getCurrentTenant() ?? (await BusinessService.getPersistedTenantId())
  const outlet = BusinessContext.getCurrentOutletId() ?? (await BusinessService.getSelectedOutletId())
  const device = await DeviceService.getDeviceId()
  return scopedPrinterKey(
    stem,
    version,
    scopePart(tenant, 'unknown-tenant'),
    scopePart(outlet, 'unknown-outlet'),
    scopePart(device, 'unknown-device'),
  )
}

export const PrinterStorage = {
  profiles: 'printer_profiles',
  certifications: 'printer_certifications',
  validation: 'printer_validation',
  jobs: 'print_jobs',
} as const

export const nowIso = (): string => new Date().toISOString()
