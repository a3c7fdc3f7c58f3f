import { z } from 'zod'

const id = z.union([z.number(), z.string()])
const count = z.number().catch(0)
const text = z.union([z.string(), z.number()]).transform(String).nullish().transform((value) => value ?? '')

const QueueEntry = z.looseObject({
  invoiceId: id,
  invoiceNo: text,
  customer: text,
  itemCount: count,
  statusId: count,
  enteredOn: text,
})
export type QueueEntry = z.output<typeof QueueEntry>

// A list, or an object holding it under `items`; inside `result` where the body has one.
export const QueueReply = z.preprocess(
  (value) => {
    const inner = typeof value === 'object' && value !== null && 'result' in value ? value.result : value
    return Array.isArray(inner) ? inner : typeof inner === 'object' && inner !== null ? (inner as { items?: unknown }).items : inner
  },
  z.array(QueueEntry),
)

const Line = z.looseObject({
  id: id,
  code: text,
  description: text,
  unit: text,
  quantity: z.number(),
  picked: count,
  counted: z.number().nullable().catch(null),
  boxId: z.number().nullable().catch(null),
  batchNo: id.nullable().catch(null),
  allowFractions: z.boolean().catch(false),
  excessPicked: count,
})
export type FulfilmentLine = z.output<typeof Line>

const Pick = z.looseObject({ id: id, itemId: id, quantity: count, storeId: id.nullable().catch(null), staffId: id.nullable().catch(null), date: text })
export type FulfilmentPick = z.output<typeof Pick>

export const FulfilmentInvoiceReply = z.preprocess(
  (value) => (typeof value === 'object' && value !== null && 'result' in value ? value.result : value),
  z.looseObject({
    invoiceId: id,
    invoiceNo: text,
    customer: text,
    statusId: count,
    revision: z.number(),
    storeId: id.nullable().catch(null),
    canCountFractions: z.boolean().catch(false),
    stores: z.array(z.looseObject({ id: id, description: text })).catch([]),
    batches: z.array(z.looseObject({ batchNo: id, code: text })).catch([]),
    batchNo: id.nullable().catch(null),
    picks: z.array(Pick).catch([]),
    items: z.array(Line),
  }),
)
export type FulfilmentInvoice = z.output<typeof FulfilmentInvoiceReply>

export const ResolveReply = z.preprocess(
  (value) => (typeof value === 'object' && value !== null && 'result' in value ? value.result : value),
  z.looseObject({ invoiceId: id.nullable().catch(null) }).nullable().catch(null),
)
