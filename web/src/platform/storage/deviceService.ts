import { NativeStorageService } from './nativeStorageService.ts'
import { NativeStorageKey } from './storageKeys.ts'

export interface DeviceInfo {
  id: unknown
  description?: unknown
  pointOfSaleId?: unknown
}

const UnknownDevice = 'unknown'
let cachedDeviceId: string | null = null

function randomHex(count: number): string {
  const bytes = crypto.getRandomValues(new Uint8Array(count))
  return Array.from(bytes, (byte) => (byte & 0x0f).toString(16)).join('')
}

// A version-4 UUID text, lower-case.
function generateDeviceId(): string {
  const digits = randomHex(30)
  const variant = '89ab'.charAt(crypto.getRandomValues(new Uint8Array(1))[0] & 0x03)
  return `${digits.slice(0, 8)}-${digits.slice(8, 12)}-4${digits.slice(12, 15)}-${variant}${digits.slice(15, 18)}-${digits.slice(18, 30)}`
}

async function quietly<T>(line: string, work: () => Promise<T>, fallback: T): Promise<T> {
  try {
    return await work()
  } catch (error) {
    console.error(line, error)
    return fallback
  }
}

async function readDeviceId(): Promise<string> {
  try {
    const stored = await NativeStorageService.getItem(NativeStorageKey.deviceId)
    let id = typeof stored === 'string' && stored !== '' ? stored : null
    if (id === null) {
      id = generateDeviceId()
      await NativeStorageService.setItem(NativeStorageKey.deviceId, id)
    }
    cachedDeviceId = id
  } catch (error) {
    console.error('DeviceService: Error getting device ID:', error)
    cachedDeviceId = generateDeviceId()
  }
  return cachedDeviceId
}

// Callers at the same moment share one read, so a first start draws one id, not one each.
let reading: Promise<string> | null = null

export const DeviceService = {
  generateDeviceId,

  getDeviceId(): Promise<string> {
    reading ??= readDeviceId().finally(() => {
      reading = null
    })
    return reading
  },

  getCachedDeviceId(): string {
    return cachedDeviceId ?? UnknownDevice
  },

  regenerateDeviceId(): Promise<string> {
    const id = generateDeviceId()
    return quietly(
      'DeviceService: Error regenerating device ID:',
      async () => {
        await NativeStorageService.setItem(NativeStorageKey.deviceId, id)
        return id
      },
      generateDeviceId(),
    )
  },

  async clearDeviceId(): Promise<void> {
    cachedDeviceId = null
    await quietly(
      'DeviceService: Error clearing device ID:',
      async () => {
        await NativeStorageService.removeItem(NativeStorageKey.deviceId)
        await NativeStorageService.removeItem(NativeStorageKey.deviceInfo)
      },
      undefined,
    )
  },

  saveDeviceInfo(record: DeviceInfo): Promise<void> {
    return quietly('DeviceService: Error saving device info:', () => NativeStorageService.setItem(NativeStorageKey.deviceInfo, record), undefined)
  },

  getDeviceInfo(): Promise<DeviceInfo | null> {
    return quietly(
      'DeviceService: Error getting device info:',
      async () => ((await NativeStorageService.getItem(NativeStorageKey.deviceInfo)) as DeviceInfo | null) ?? null,
      null,
    )
  },

  getPointOfSaleId(): Promise<unknown> {
    return quietly(
      'DeviceService: Error getting point of sale ID:',
      async () => ((await NativeStorageService.getItem(NativeStorageKey.deviceInfo)) as DeviceInfo | null)?.pointOfSaleId ?? null,
      null,
    )
  },

  clearDeviceInfo(): Promise<void> {
    return quietly('DeviceService: Error clearing device info:', () => NativeStorageService.removeItem(NativeStorageKey.deviceInfo), undefined)
  },
} as const
