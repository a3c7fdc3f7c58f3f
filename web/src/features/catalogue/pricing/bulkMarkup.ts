import { typedNumber } from '../../../shared/pricing/typedNumber.ts'

// The bulk price operations, each offered only to a user who may change what it touches.
export type MarkupType = 'Percentage' | 'Fixed' | 'PercentageCost' | 'PercentagePrice' | 'PercentageBoth' | 'AddToBoth'

export interface MarkupOperation {
  type: MarkupType
  label: string
  description: string
  touches: 'price' | 'cost' | 'both'
}

export const MarkupOperations: readonly MarkupOperation[] = [
  { type: 'Percentage', label: '% Markup', description: 'Price = Cost × (1 + %)', touches: 'price' },
  { type: 'Fixed', label: 'Fixed Price', description: 'Set an exact selling price', touches: 'price' },
  { type: 'PercentageCost', label: '% Increase on Cost', description: 'Cost = Cost × (1 + %), markup recalculated', touches: 'cost' },
  { type: 'PercentagePrice', label: '% Increase on Price', description: 'Price = Price × (1 + %), markup recalculated', touches: 'price' },
  { type: 'PercentageBoth', label: '% Increase on Both', description: 'Apply the same % increase to both cost and selling price', touches: 'both' },
  { type: 'AddToBoth', label: 'Add / Adjust Amounts', description: 'Add to cost (≥ 0) and adjust selling price (can decrease)', touches: 'both' },
]

export function offeredOperations(may: { prices: boolean; cost: boolean }): MarkupOperation[] {
  return MarkupOperations.filter((operation) => (operation.touches === 'price' ? may.prices : operation.touches === 'cost' ? may.cost : may.prices && may.cost))
}

// The amounts of a valid request, else null: "Add / Adjust Amounts" needs at
// least one amount, a cost amount not below 0 and not both 0; every other
// operation a value above 0.
export function markupAmounts(type: MarkupType, typed: { value: string; cost: string; price: string }): { value?: number; costAdjustment?: number; priceAdjustment?: number } | null {
  if (type !== 'AddToBoth') {
    const value = typedNumber(typed.value)
    return value > 0 ? { value } : null
  }
  const cost = typed.cost.trim() === '' ? 0 : typedNumber(typed.cost)
  const price = typed.price.trim() === '' ? 0 : typedNumber(typed.price)
  if (!Number.isFinite(cost) || !Number.isFinite(price) || cost < 0 || (cost === 0 && price === 0)) return null
  return { costAdjustment: cost, priceAdjustment: price }
}
