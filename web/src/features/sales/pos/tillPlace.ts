import { AuthService } from '../../../platform/auth/authService.ts'
import type { BusinessInfo } from '../../../platform/business/businessRecord.ts'
import { BusinessService } from '../../../platform/business/businessService.ts'
import { DeviceService, type DeviceInfo } from '../../../platform/storage/deviceService.ts'
import type { ReceiptData } from '../../../shared/printing/receipts/receiptData.ts'

// Where the till sells: the business and the registered device as the device
// keeps them, read once for the till rather than again for every sale.

export interface StoredPlace {
  business: BusinessInfo | null
  device: DeviceInfo | null
}

export async function readStoredPlace(): Promise<StoredPlace> {
  const [business, device] = await Promise.all([BusinessService.getCachedBusinessInfo().catch(() => null), DeviceService.getDeviceInfo()])
  return { business, device }
}

// One read shared by the till's sales; a read that found no device, or
// failed, is made again for the next sale.
export function storedPlaceOnce(read: () => Promise<StoredPlace> = readStoredPlace): () => Promise<StoredPlace> {
  let held: Promise<StoredPlace> | null = null
  return () => {
    if (held !== null) return held
    const reading = read()
    held = reading
    const forget = (): void => {
      if (held === reading) held = null
    }
    reading.then((place) => { if (place.device === null) forget() }, forget)
    return reading
  }
}

// The parts of the receipt the till knows of its place and people.
export function placeOfSale(config: Record<string, unknown>, { business, device }: StoredPlace): Pick<ReceiptData, 'businessInfo' | 'deviceInfo' | 'cashierInfo'> {
  const outletId = BusinessService.getApiHeaders(true).OutletId
  const outlet = business?.outlets?.find((candidate) => String(candidate.id) === outletId)
  const user = AuthService.getStoredUser()
  const userName = [user?.firstName, user?.lastName].filter(Boolean).join(' ')
  const storeName = typeof config.companyName === 'string' && config.companyName !== '' ? config.companyName : 'Store Name'
  const text = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : null)
  return {
    businessInfo: {
      name: storeName,
      outletName: text((outlet as { name?: unknown } | undefined)?.name) ?? text(business?.businessName) ?? storeName,
      address: text(config.address),
      phone: text(config.phoneNo),
      email: text(config.emailAddress),
      website: text(config.website),
    },
    deviceInfo: { name: text(device?.description) ?? text(config.deviceName) },
    cashierInfo: { name: text(userName) ?? text(user?.username) ?? 'Cashier' },
  }
}
