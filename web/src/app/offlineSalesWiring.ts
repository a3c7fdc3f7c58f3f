import { CustomerService } from '../features/customers/customerService.ts'
import { PendingCouponService } from '../features/customers/pendingCouponService.ts'
import { afterAcceptedRefresh } from '../shared/offlineSales/afterAccepted.ts'
import { OfflineSalesQueue } from '../shared/offlineSales/offlineSalesQueue.ts'

// The queue lives below the features; what an uploaded sale changes in the
// customer area is handed to it here.
export function wireOfflineSales(): void {
  OfflineSalesQueue.setAfterAccepted(
    afterAcceptedRefresh({
      dropCoupons: (ids) => PendingCouponService.remove(ids),
      takeCoupons: (coupons) => PendingCouponService.upsert(coupons),
      refreshCustomer: (id) => CustomerService.refreshCachedCustomer(id),
    }),
  )
}
