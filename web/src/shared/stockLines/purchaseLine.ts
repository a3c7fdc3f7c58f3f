import { z } from 'zod'
import { toCents } from './lineAmounts.ts'
import { quantityProblem } from './quantityRule.ts'

// A line of a purchase (or transfer) as the wizard and its draft hold it.

const figure = z.union([z.number(), z.string()]).nullish().transform((value) => (value === null || value === undefined || value === '' || !Number.isFinite(Number(value)) ? 0 : Number(value)))
const words = z.string().nullish().transform((value) => value ?? '')

export const LineProduct = z.object({
  id: z.number(),
  code: words,
  description: words,
  unit: words,
  allowFractions: z.boolean().default(true),
  costPrice: figure,
  markup: figure,
  price: figure,
  reorderLevel: figure,
  totalStock: figure,
  stockQuantities: z.array(z.object({ storeId: z.number(), quantity: z.number() })).default([]),
})
export type LineProduct = z.output<typeof LineProduct>

export const Destination = z.object({ storeId: z.number(), storeName: z.string(), quantity: z.number() })
export type Destination = z.output<typeof Destination>

export const PurchaseLine = z.object({
  productId: z.number(),
  product: LineProduct,
  quantity: z.number(),
  unitCost: z.number(),
  lineTotal: z.number().nullable(),
  percentDiscount: z.number().default(0),
  batchNo: z.string().nullable().default(null),
  expiryDate: z.string().nullable().default(null),
  transfers: z.array(Destination).default([]),
})
export type PurchaseLine = z.output<typeof PurchaseLine>

// The lines of a kept draft; a line that no longer reads as one is dropped.
export const readLines = (items: readonly unknown[]): PurchaseLine[] =>
  items.flatMap((item) => {
    const read = PurchaseLine.safeParse(item)
    return read.success ? [read.data] : []
  })

export const transferTotalText = (total: number, limit: number): string => `Transfer total (${String(total)}) exceeds available stock (${String(limit)}).`

export interface DestinationCheck {
  // Per store id, the problem of its typed quantity.
  problems: Record<number, string>
  // The whole of them beyond what can go.
  totalProblem: string | null
}

// Destinations may take nothing; together they may take the line and what
// the receiving store already holds, no more.
export function checkDestinations(typed: Readonly<Record<number, string>>, lineQuantity: number, onHand: number, allowFractions: boolean): DestinationCheck {
  const problems: Record<number, string> = {}
  let total = 0
  for (const [storeId, text] of Object.entries(typed)) {
    if (text.trim() === '') continue
    const problem = quantityProblem(text, { allowFractions, allowZero: true })
    if (problem === null) total += Number(text)
    else problems[Number(storeId)] = problem
  }
  const sum = toCents(total)
  const limit = toCents(lineQuantity + Math.max(onHand, 0))
  return { problems, totalProblem: sum > limit ? transferTotalText(sum, limit) : null }
}

const named = (name: string, fallback: string, problem: string): string => `${name || fallback}: ${problem}`

// The first problem of a held line, as Save Pending and Proceed report it.
export function lineProblem(line: PurchaseLine, onHand: number): string | null {
  const quantity = quantityProblem(String(line.quantity), { allowFractions: line.product.allowFractions })
  if (quantity !== null) return named(line.product.description, 'Product', quantity)
  const typed = Object.fromEntries(line.transfers.map((entry) => [entry.storeId, String(entry.quantity)]))
  const check = checkDestinations(typed, line.quantity, onHand, line.product.allowFractions)
  const store = line.transfers.find((entry) => entry.storeId in check.problems)
  if (store) return named(line.product.description, 'Product', named(store.storeName, 'Destination', check.problems[store.storeId] ?? ''))
  return check.totalProblem === null ? null : named(line.product.description, 'Product', check.totalProblem)
}
