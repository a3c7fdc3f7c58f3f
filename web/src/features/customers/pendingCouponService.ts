import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { LocalDatabase } from '../../platform/storage/localDatabase.ts'
import { couponChange, validCoupons, type PendingCoupon } from './pendingCoupon.ts'

async function upsert(coupons: unknown): Promise<number> {
  const valid = validCoupons(coupons)
  return valid.length === 0 ? 0 : LocalDatabase.upsertPendingCoupons(valid as unknown as Record<string, unknown>[])
}

async function remove(couponIds: readonly unknown[]): Promise<number> {
  const ids = couponIds.map(Number).filter((id) => id > 0)
  return ids.length === 0 ? 0 : LocalDatabase.removePendingCoupons(ids)
}

// Entries that are not coupons are dropped, never a failure of the whole list.
const getPendingCoupons = endpoint({
  method: 'GET',
  path: '/sales/coupons/pending-notifications',
  reply: z.unknown().transform(validCoupons),
  label: 'Fetch Pending Coupons',
  options: { restartSetup: false, failure: (status) => `Failed to fetch pending coupons: ${String(status)}` },
})

export const PendingCouponService = {
  async fetchPendingCoupons(): Promise<PendingCoupon[]> {
    const coupons = await getPendingCoupons()
    await LocalDatabase.savePendingCoupons(coupons as unknown as Record<string, unknown>[])
    return coupons
  },

  async getForCustomer(customerId: string | number): Promise<PendingCoupon[]> {
    if (customerId === '' || !(Number(customerId) > 0)) return []
    return (await LocalDatabase.getPendingCouponsForCustomer(customerId)) as unknown as PendingCoupon[]
  },

  upsert,
  remove,

  async syncAfterSale({ removeIds = [], availableCoupons = [] }: { removeIds?: unknown[]; availableCoupons?: unknown[] } = {}): Promise<PendingCoupon[]> {
    await remove(removeIds)
    await upsert(availableCoupons)
    return validCoupons(availableCoupons)
  },

  async handleNotification(notification: { data?: unknown } | null): Promise<number> {
    const change = couponChange(notification?.data)
    if (change.kind === 'upsert') return upsert(change.coupons)
    if (change.kind === 'remove') return remove(change.couponIds)
    return 0
  },
} as const
