import { isUnconfirmed } from '../../../shared/attemptKeys/index.ts'
import { refusedByService, type SaleResult } from '../submitSale.ts'

// A sale that redeems a coupon is sent to the service only: the coupon must
// be checked where it is kept, so it is never held on the device.

export const CouponOfflineText = 'Coupon sales require an internet connection. Connect and try again.'
export const CouponNetworkText = 'Coupon sale could not be completed. Check your internet connection and try again.'

// `answered` where the service itself refused the sale.
export type CouponRefusal = { refused: string; unconfirmed?: true; answered?: true }

export async function submitCouponSale<Request>(request: Request, online: boolean, submit: (request: Request) => Promise<SaleResult>): Promise<SaleResult | CouponRefusal> {
  if (!online) return { refused: CouponOfflineText }
  try {
    return await submit(request)
  } catch (error) {
    // No answer: the sale may be recorded, and stays under its key.
    if (isUnconfirmed(error)) return { refused: CouponNetworkText, unconfirmed: true }
    const refused = error instanceof Error && error.message !== '' ? error.message : CouponNetworkText
    return refusedByService(error) ? { refused, answered: true } : { refused }
  }
}
