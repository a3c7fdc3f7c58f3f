import { useEffect } from 'react'
import type { PendingCouponStore } from './postSale.ts'

interface Notifications {
  subscribe: (type: string, callback: (notification: { data?: unknown }) => void) => () => void
}

// The till keeps the customers' pending coupons current: loaded when it
// opens, then changed as the service announces.
export function usePendingCouponUpkeep(store: PendingCouponStore | null, notifications: Notifications): void {
  useEffect(() => {
    if (store === null) return
    store.load().catch((error: unknown) => {
      console.error('Pending coupons could not be loaded:', error)
    })
    return notifications.subscribe('coupons.changed', (notification) => {
      store.handleNotification(notification).catch((error: unknown) => {
        console.error('Pending coupon update failed:', error)
      })
    })
  }, [store, notifications])
}
