import { asReply, member, type Reply } from './uploadReply.ts'

export interface AcceptedSalePorts {
  dropCoupons: (couponIds: unknown[]) => Promise<unknown>
  takeCoupons: (coupons: unknown[]) => Promise<unknown>
  refreshCustomer: (customerId: number) => Promise<unknown>
}

const list = (value: unknown): unknown[] => (Array.isArray(value) ? (value as unknown[]) : [])

// Once the service holds a sale, the device's coupons and the customer's cached
// balance follow what its reply says.
export function afterAcceptedRefresh(ports: AcceptedSalePorts): (replies: readonly Reply[]) => Promise<void> {
  return async (replies) => {
    for (const reply of replies) {
      const named = [...list(member(reply, 'notifiedCoupons')), ...list(member(reply, 'redeemedCoupons'))]
      await ports.dropCoupons(named.map((coupon) => member(asReply(coupon), 'couponId')).filter((id) => id !== undefined && id !== null))
      await ports.takeCoupons(list(member(reply, 'availableCoupons')))
    }
    const customers = new Set<number>()
    for (const reply of replies) {
      const status = member(reply, 'status')
      const id = Number(member(reply, 'customerId'))
      if (typeof status === 'string' && status.toLowerCase() === 'completed' && id > 0) customers.add(id)
    }
    for (const id of customers) {
      try {
        await ports.refreshCustomer(id)
      } catch (error) {
        console.error(`OfflineSalesQueue: Failed to refresh customer ${String(id)} after sync`, error)
      }
    }
  }
}
