import { isUnconfirmed } from '../../../shared/attemptKeys/index.ts'
import type { SaleResult } from '../submitSale.ts'

// A sale that redeems a coupon is sent to the service only: the coupon must
// be checked where it is kept, so it is never held on the device.

export const CouponOfflineText = 'Coupon sales require an internet connection. Connect and try again.'
export const CouponNetworkText = 'Coupon sale could not be completed. Check your internet connection and try again.'

export async function submitCouponSale<Request>(
  request: Request,
  online: boolean,
  submit: (request: Request) => Promise<SaleResult>,
): Promise<SaleResult | { refused: string; unconfirmed?: true }> {
  if (!online) return { refused: CouponOfflineText }
  try {
    return await submit(request)
  } catch (error) {
    // No answer: the sale may be recorded, and stays under its key.
    if (isUnconfirmed(error)) return { refused: CouponNetworkText, unconfirmed: true }
    return { refused: error instanceof Error && error.message !== '' ? error.message : CouponNetworkText }
  }
}
