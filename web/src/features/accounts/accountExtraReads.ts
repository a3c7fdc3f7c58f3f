import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'

const Count = z.coerce.number().catch(0)
const Day = z.string().nullish().transform((value) => value ?? undefined)

const CouponCounts = z.array(z.looseObject({ customerId: z.coerce.number(), usedCount: Count, unusedCount: Count }))
const ProfileExtras = z.array(z.looseObject({ customerId: z.coerce.number(), lastPurchaseDate: Day, createdOn: Day, createdOutlet: Day }))

// The columns the transactor list adds to each account.
export const AccountExtraReads = {
  getCouponCounts: endpoint({ method: 'GET', path: '/transactor/coupon-counts', reply: CouponCounts, label: 'Get Coupon Counts' }),
  getProfileExtras: endpoint({ method: 'GET', path: '/transactor/profile-extras', reply: ProfileExtras, label: 'Get Profile Extras' }),
}
