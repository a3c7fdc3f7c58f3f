import { useQuery } from '@tanstack/react-query'
import { AccountQueries } from './accountQueries.ts'
import type { AccountExtras } from './transactorRows.ts'

export function useAccountExtras(): (customerId: number) => AccountExtras {
  const coupons = useQuery(AccountQueries.couponCounts())
  const extras = useQuery(AccountQueries.profileExtras())
  const couponsById = new Map((coupons.data ?? []).map((entry) => [entry.customerId, entry]))
  const extrasById = new Map((extras.data ?? []).map((entry) => [entry.customerId, entry]))
  return (customerId) => ({ coupons: couponsById.get(customerId), extras: extrasById.get(customerId) })
}
