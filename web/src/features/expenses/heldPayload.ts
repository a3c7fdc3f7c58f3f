import { z } from 'zod'

const Item = z.looseObject({
  itemId: z.coerce.number().catch(0),
  cost: z.coerce.number().catch(0),
  quantity: z.coerce.number().nullish().catch(null),
})
const Payload = z.looseObject({
  date: z.string().nullish().catch(null),
  remarks: z.string().nullish().catch(null),
  items: z.array(Item).nullish().catch(null),
})

export interface HeldExpense {
  date: string
  remarks: string
  items: { itemId: number; cost: number; quantity: number }[]
  total: number
}

// The request the service holds as JSON text; null when it cannot be read.
export function heldExpenseOf(payload: string): HeldExpense | null {
  let value: unknown
  try {
    value = JSON.parse(payload)
  } catch {
    return null
  }
  const read = Payload.safeParse(value)
  if (!read.success) return null
  // A held item without a quantity counts once.
  const items = (read.data.items ?? []).map((item) => ({ itemId: item.itemId, cost: item.cost, quantity: item.quantity ?? 1 }))
  return { date: read.data.date ?? '', remarks: read.data.remarks ?? '', items, total: items.reduce((sum, item) => sum + item.cost * item.quantity, 0) }
}
