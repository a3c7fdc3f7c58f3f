import { isPositive, twoDecimals, typedNumber } from '../../../shared/pricing/typedNumber.ts'

// A new quantity price level as typed: the single (unit) price is saved, the
// bulk price is its total at the minimum quantity.
export interface LevelDraft {
  description: string
  quantity: string
  bulk: string
  single: string
}

export const NewLevelDraft: LevelDraft = { description: '', quantity: '', bulk: '', single: '' }

export type LevelProblems = Partial<Record<'description' | 'quantity' | 'single', string>>

// A new quantity reprices the bulk from a single price, else the single from
// a bulk price; a new bulk price gives the single one (or clears it without a
// quantity); a new single price gives the bulk one.
export function editLevel(draft: LevelDraft, field: keyof LevelDraft, typed: string): LevelDraft {
  const next = { ...draft, [field]: typed }
  const quantity = typedNumber(next.quantity)
  const hasQuantity = quantity > 0
  if (field === 'quantity' && hasQuantity) {
    if (isPositive(next.single)) return { ...next, bulk: twoDecimals(typedNumber(next.single) * quantity) }
    if (isPositive(next.bulk)) return { ...next, single: twoDecimals(typedNumber(next.bulk) / quantity) }
  }
  if (field === 'bulk') {
    const bulk = typedNumber(typed)
    return { ...next, single: hasQuantity && Number.isFinite(bulk) ? twoDecimals(bulk / quantity) : '' }
  }
  if (field === 'single' && hasQuantity) {
    const single = typedNumber(typed)
    if (Number.isFinite(single)) return { ...next, bulk: twoDecimals(single * quantity) }
  }
  return next
}

export function levelProblems(draft: LevelDraft): LevelProblems {
  const problems: LevelProblems = {}
  if (draft.description.trim() === '') problems.description = 'Description is required'
  if (!isPositive(draft.quantity)) problems.quantity = 'Required'
  if (!isPositive(draft.single)) problems.single = 'Required'
  return problems
}

// A unit price above the product's own selling price is allowed, with a warning.
export function levelPriceWarning(draft: LevelDraft, sellingPrice: number): string | null {
  const single = typedNumber(draft.single)
  if (!(single > sellingPrice)) return null
  return `This unit price is higher than the normal selling price of ${twoDecimals(sellingPrice)}. This is unusual. You can still save it if intentional.`
}

export interface NewPriceLevel {
  productId: number
  description: string
  quantity: number
  price: number
}

export const levelBody = (productId: number, draft: LevelDraft): NewPriceLevel => ({
  productId,
  description: draft.description.trim(),
  quantity: typedNumber(draft.quantity),
  price: typedNumber(draft.single),
})
