import { DeviceService } from '../../platform/storage/deviceService.ts'
import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'
import type { PostingPlace } from './moneyPosting.ts'

function storedStore(): { id: number | null; name: string | null } {
  try {
    const text = localStorage.getItem(LocalStorageKey.currentStore)
    const store = text ? (JSON.parse(text) as { id?: unknown; name?: unknown; description?: unknown }) : null
    const id = Number(store?.id)
    const name = typeof store?.name === 'string' ? store.name : typeof store?.description === 'string' ? store.description : null
    return { id: Number.isFinite(id) ? id : null, name }
  } catch {
    return { id: null, name: null }
  }
}

// Where the money is taken: the current store and this device's point of sale.
export async function placeOfPosting(): Promise<PostingPlace & { storeName: string | null }> {
  const store = storedStore()
  const device = await DeviceService.getDeviceInfo()
  const posId = Number(device?.pointOfSaleId)
  return {
    storeId: store.id,
    storeName: store.name,
    posId: Number.isFinite(posId) ? posId : null,
    posName: typeof device?.description === 'string' ? device.description : null,
  }
}

// The local calendar date, YYYY-MM-DD.
export const localToday = (now = new Date()): string =>
  `${String(now.getFullYear())}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`
