import { useQuery } from '@tanstack/react-query'
import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import type { AccountExtras } from './transactorRows.ts'
import { couponCountKeys, profileExtraKeys } from './queryKeys.ts'

const Count = z.coerce.number().catch(0)
const Day = z.string().nullish().transform((value) => value ?? undefined)

const CouponCounts = z.array(z.looseObject({ customerId: z.coerce.number(), usedCount: Count, unusedCount: Count }))
const ProfileExtras = z.array(z.looseObject({ customerId: z.coerce.number(), lastPurchaseDate: Day, createdOn: Day, createdOutlet: Day }))

const getCouponCounts = endpoint({ method: 'GET', path: '/transactor/coupon-counts', reply: CouponCounts, label: 'Get Coupon Counts' })
const getProfileExtras = endpoint({ method: 'GET', path: '/transactor/profile-extras', reply: ProfileExtras, label: 'Get Profile Extras' })

// Loaded once with the list; a failure leaves the columns empty.
const once = { staleTime: Infinity, retry: false } as const

export function useAccountExtras(): (customerId: number) => AccountExtras {
  const coupons = useQuery({ ...getCouponCounts.query(couponCountKeys.lists()), ...once })
  const extras = useQuery({ ...getProfileExtras.query(profileExtraKeys.lists()), ...once })
  const couponsById = new Map((coupons.data ?? []).map((entry) => [entry.customerId, entry]))
  const extrasById = new Map((extras.data ?? []).map((entry) => [entry.customerId, entry]))
  return (customerId) => ({ coupons: couponsById.get(customerId), extras: extrasById.get(customerId) })
}
