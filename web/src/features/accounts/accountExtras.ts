import { useQuery } from '@tanstack/react-query'
import { z } from 'zod'
import { ApiClient } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import type { AccountExtras } from './transactorRows.ts'
import { couponCountKeys, profileExtraKeys } from './queryKeys.ts'

const Count = z.coerce.number().catch(0)
const Day = z.string().nullish().transform((value) => value ?? undefined)

const CouponCounts = z.array(z.looseObject({ customerId: z.coerce.number(), usedCount: Count, unusedCount: Count }))
const ProfileExtras = z.array(z.looseObject({ customerId: z.coerce.number(), lastPurchaseDate: Day, createdOn: Day, createdOutlet: Day }))

const read = async <Schema extends z.ZodType>(path: string, schema: Schema, label: string): Promise<z.output<Schema>> => {
  const reply = await ApiClient.get(path, { ...signedIn(), reply: 'body', label })
  return readReply(schema, reply.data, label)
}

// Loaded once with the list; a failure leaves the columns empty.
const once = { staleTime: Infinity, retry: false } as const

export function useAccountExtras(): (customerId: number) => AccountExtras {
  const coupons = useQuery({ queryKey: couponCountKeys.lists(), queryFn: () => read('/transactor/coupon-counts', CouponCounts, 'Get Coupon Counts'), ...once })
  const extras = useQuery({ queryKey: profileExtraKeys.lists(), queryFn: () => read('/transactor/profile-extras', ProfileExtras, 'Get Profile Extras'), ...once })
  const couponsById = new Map((coupons.data ?? []).map((entry) => [entry.customerId, entry]))
  const extrasById = new Map((extras.data ?? []).map((entry) => [entry.customerId, entry]))
  return (customerId) => ({ coupons: couponsById.get(customerId), extras: extrasById.get(customerId) })
}
