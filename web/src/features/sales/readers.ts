import { z } from 'zod'

import { members, record } from '../../platform/api/memberNames.ts'

// Schemas of the sales replies.
export { members, record }

const text = z.union([z.string(), z.number()]).transform(String)
const list = z.array(z.unknown()).catch([])

export const ColumnTable = z.object({ fields: z.array(z.string()), data: z.array(z.array(z.unknown())) })
export type ColumnTable = z.output<typeof ColumnTable>

export const SaleReply = members({
  receiptNo: text,
  journalId: z.number().catch(0),
  hasLoyalty: z.boolean().catch(false),
  pointsBalance: z.number().catch(0),
  pointsEarned: z.number().catch(0),
  pointsThreshold: z.number().catch(0),
  couponEarned: z.boolean().catch(false),
  earnedCouponCode: z.string().nullable().catch(null),
  earnedCouponValue: z.number().catch(0),
  creditBalance: z.number().nullable().catch(null),
  notifiedCoupons: list,
  availableCoupons: list,
  redeemedCoupons: list,
})

export const Agents = z.array(record({}))
