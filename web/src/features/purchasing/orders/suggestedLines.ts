import type { OrderLine } from './orderLines.ts'
import { packPlan, type PackPlan } from './packPlan.ts'
import type { Suggestion } from './orderSuggestions.ts'

// A suggestion in the preview: whether it is taken, and the pack it is
// ordered in (at first the product's saved pack, when it is still offered).

export interface PreviewRow {
  suggestion: Suggestion
  selected: boolean
  priceId: number | null
}

export const previewRows = (suggestions: readonly Suggestion[]): PreviewRow[] => suggestions.map((suggestion) => ({ suggestion, selected: true, priceId: suggestion.preferredPriceId }))

export const planOf = (row: PreviewRow): PackPlan => packPlan(row.suggestion.baseQuantity, row.suggestion.offerings, row.priceId)

// The taken suggestions replace their products' lines (where they stand) or
// join the order, at their final quantities and the product's cost.
export function withSuggestions(lines: readonly OrderLine[], rows: readonly PreviewRow[], products: readonly (OrderLine['product'] & { id: number })[]): OrderLine[] {
  const taken = new Map(
    rows
      .filter((row) => row.selected)
      .map((row): [number, OrderLine] => {
        const { suggestion } = row
        const known = products.find((product) => product.id === suggestion.productId)
        const product = known ?? { code: suggestion.code, description: suggestion.description, unit: suggestion.unit, allowFractions: true, costPrice: 0 }
        const plan = planOf(row)
        return [suggestion.productId, { productId: suggestion.productId, product, quantity: String(plan.finalQuantity), agreedPrice: String(product.costPrice), plan: { ...plan, baseQuantity: suggestion.baseQuantity } }]
      }),
  )
  const kept = lines.map((line) => taken.get(line.productId) ?? line)
  const added = [...taken.values()].filter((line) => !lines.some((held) => held.productId === line.productId))
  return [...kept, ...added]
}
