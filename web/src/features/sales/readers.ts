import { z } from 'zod'

// Schemas of the sales replies. Records may come with camelCase or PascalCase
// member names; the camelCase one wins.

function camelMembers(value: unknown): unknown {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return value
  const record = value as Record<string, unknown>
  const copy: Record<string, unknown> = { ...record }
  for (const [key, member] of Object.entries(record)) {
    const camel = key.charAt(0).toLowerCase() + key.slice(1)
    if (camel !== key && copy[camel] === undefined) copy[camel] = member
  }
  return copy
}

export const record = <Shape extends z.ZodRawShape>(shape: Shape) => z.preprocess(camelMembers, z.looseObject(shape))
// The named members only.
export const members = <Shape extends z.ZodRawShape>(shape: Shape) => z.preprocess(camelMembers, z.object(shape))

const text = z.union([z.string(), z.number()]).transform(String)
const list = z.array(z.unknown()).catch([])

export const RecordList = z.array(record({}))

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

export const CodeReply = record({ code: text.nullable().catch(null), id: z.unknown().optional() })

export const Agents = z.array(record({}))
