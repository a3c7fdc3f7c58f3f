import { afterAcceptedRefresh } from '../shared/offlineSales/afterAccepted.ts'
import { OfflinePendingSales } from '../shared/offlineSales/offlinePendingSales.ts'
import { OfflineSalesQueue } from '../shared/offlineSales/offlineSalesQueue.ts'
import { setPendingSalesQueue } from '../shared/pendingSales/pendingSalesQueue.ts'
import { customerService, pendingCouponService } from './customerServices.ts'

// The offline queue answers for pending sales everywhere; what an uploaded sale
// changes in the customer area is handed to it here, below the features.
export function wireOfflineSales(): void {
  setPendingSalesQueue(OfflinePendingSales)
  OfflineSalesQueue.setAfterAccepted(
    afterAcceptedRefresh({
      dropCoupons: async (ids) => (await pendingCouponService()).remove(ids),
      takeCoupons: async (coupons) => (await pendingCouponService()).upsert(coupons),
      refreshCustomer: async (id) => (await customerService()).refreshCachedCustomer(id),
    }),
  )
}
