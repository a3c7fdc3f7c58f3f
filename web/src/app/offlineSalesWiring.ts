import { CustomerService } from '../features/customers/customerService.ts'
import { PendingCouponService } from '../features/customers/pendingCouponService.ts'
import { afterAcceptedRefresh } from '../shared/offlineSales/afterAccepted.ts'
import { OfflinePendingSales } from '../shared/offlineSales/offlinePendingSales.ts'
import { OfflineSalesQueue } from '../shared/offlineSales/offlineSalesQueue.ts'
import { setPendingSalesQueue } from '../shared/pendingSales/pendingSalesQueue.ts'

// The offline queue answers for pending sales everywhere; what an uploaded sale
// changes in the customer area is handed to it here, below the features.
export function wireOfflineSales(): void {
  setPendingSalesQueue(OfflinePendingSales)
  OfflineSalesQueue.setAfterAccepted(
    afterAcceptedRefresh({
      dropCoupons: (ids) => PendingCouponService.remove(ids),
      takeCoupons: (coupons) => PendingCouponService.upsert(coupons),
      refreshCustomer: (id) => CustomerService.refreshCachedCustomer(id),
    }),
  )
}
