import { quantityProblem, toCents } from './quantityRule.ts'
import { onHandAt, type TransferProduct } from './transferProducts.ts'

// One product of a transfer and what goes to each destination store.

export interface Destination {
  storeId: number
  storeName: string
  quantity: number
}

export interface TransferLine {
  productId: number
  product: TransferProduct
  unitCost: number
  transfers: Destination[]
}

export interface DestinationEntry {
  storeId: number
  storeName: string
  text: string
}

export const LineTexts = {
  none: 'Add at least one destination quantity greater than 0.',
  invalid: 'Correct the destination quantities.',
} as const

export const exceedsText = (total: number, onHand: number): string => `Transfer total (${String(total)}) exceeds available stock (${String(onHand)}).`

export type LineCheck =
  | { ok: true; line: TransferLine }
  // `fields` holds each destination's own problem by store id.
  | { ok: false; problem: string; fields: Record<number, string> }

export const lineTotal = (destinations: readonly { quantity: number }[]): number => toCents(destinations.reduce((sum, entry) => sum + entry.quantity, 0))

// The line editor's save: every destination by the quantity rule (zero
// allowed), at least one above zero, and no more in total than the source
// holds when that is known. Destinations left at zero are dropped.
export function checkLine(product: TransferProduct, sourceStoreId: number | null, entries: readonly DestinationEntry[]): LineCheck {
  const fields: Record<number, string> = {}
  for (const entry of entries) {
    const problem = quantityProblem(entry.text === '' ? '0' : entry.text, { allowZero: true, allowFractions: product.allowFractions })
    if (problem !== null) fields[entry.storeId] = problem
  }
  if (Object.keys(fields).length > 0) return { ok: false, problem: LineTexts.invalid, fields }
  const destinations = entries.map((entry) => ({ storeId: entry.storeId, storeName: entry.storeName, quantity: Number(entry.text === '' ? '0' : entry.text) })).filter((entry) => entry.quantity > 0)
  if (destinations.length === 0) return { ok: false, problem: LineTexts.none, fields }
  const total = lineTotal(destinations)
  const onHand = onHandAt(product, sourceStoreId)
  if (onHand !== null && total > onHand) return { ok: false, problem: exceedsText(total, onHand), fields }
  return { ok: true, line: { productId: product.id, product, unitCost: product.costPrice, transfers: destinations } }
}

// The lines as they stand before a post or a save: each line checked again
// against what the source holds now.
export function linesProblem(lines: readonly TransferLine[], sourceStoreId: number | null): string | null {
  for (const line of lines) {
    const checked = checkLine(line.product, sourceStoreId, line.transfers.map((entry) => ({ storeId: entry.storeId, storeName: entry.storeName, text: String(entry.quantity) })))
    if (!checked.ok) return `${line.product.description || 'Product'}: ${checked.problem}`
  }
  return null
}

export interface DestinationGroup {
  storeId: number
  storeName: string
  items: { productId: number; description: string; unit: string; quantity: number; unitCost: number }[]
}

// The lines regrouped by destination store, in the order the stores first appear.
export function byDestination(lines: readonly TransferLine[]): DestinationGroup[] {
  const groups = new Map<number, DestinationGroup>()
  for (const line of lines) {
    for (const entry of line.transfers) {
      if (entry.quantity <= 0) continue
      const group = groups.get(entry.storeId) ?? { storeId: entry.storeId, storeName: entry.storeName, items: [] }
      group.items.push({ productId: line.productId, description: line.product.description, unit: line.product.unit, quantity: entry.quantity, unitCost: line.unitCost })
      groups.set(entry.storeId, group)
    }
  }
  return [...groups.values()]
}

export const totalUnits = (lines: readonly TransferLine[]): number => lineTotal(lines.flatMap((line) => line.transfers))
