import type { SalesRequest } from '../salesRequests.ts'
import { submitSale } from '../submitSale.ts'
import { submitCouponSale } from './couponSale.ts'

// The coupon step of the routing table.
export const couponStep = (request: SalesRequest, online: boolean) => submitCouponSale(request, online, submitSale)
