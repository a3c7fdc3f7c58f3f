import { isPositive, twoDecimals, typedNumber } from '../../../shared/pricing/typedNumber.ts'

// A new wholesale (pack) definition as typed. The pack (bulk) price is saved;
// the single price is its unit equivalent. The price typed last leads.
export interface WholesaleDraft {
  code: string
  description: string
  quantity: string
  bulk: string
  single: string
  online: boolean
  lead: 'bulk' | 'single'
}

export const NewWholesaleDraft: WholesaleDraft = { code: '', description: '', quantity: '', bulk: '', single: '', online: false, lead: 'bulk' }

export type WholesaleProblems = Partial<Record<'code' | 'description' | 'quantity' | 'bulk' | 'single', string>>

const fromBulk = (draft: WholesaleDraft, quantity: number): WholesaleDraft => {
  const bulk = typedNumber(draft.bulk)
  return quantity > 0 && Number.isFinite(bulk) ? { ...draft, single: twoDecimals(bulk / quantity) } : draft
}

const fromSingle = (draft: WholesaleDraft, quantity: number): WholesaleDraft => {
  const single = typedNumber(draft.single)
  return quantity > 0 && Number.isFinite(single) ? { ...draft, bulk: twoDecimals(single * quantity) } : draft
}

export function editWholesaleDraft(draft: WholesaleDraft, field: 'quantity' | 'bulk' | 'single', typed: string): WholesaleDraft {
  const next: WholesaleDraft = { ...draft, [field]: typed, lead: field === 'quantity' ? draft.lead : field }
  const quantity = typedNumber(next.quantity)
  return next.lead === 'bulk' ? fromBulk(next, quantity) : fromSingle(next, quantity)
}

export function wholesaleProblems(draft: WholesaleDraft): WholesaleProblems {
  const problems: WholesaleProblems = {}
  if (draft.code.trim() === '') problems.code = 'Required'
  if (draft.description.trim() === '') problems.description = 'Required'
  if (!isPositive(draft.quantity)) problems.quantity = 'Required'
  if (!isPositive(draft.bulk)) problems.bulk = 'Enter a positive pack price'
  if (draft.lead === 'single' && !isPositive(draft.single)) problems.single = 'Required'
  return problems
}

export interface NewWholesale {
  productId: number
  code: string
  description: string
  quantity: number
  price: number
  online: boolean
}

export const wholesaleBody = (productId: number, draft: WholesaleDraft): NewWholesale => ({
  productId,
  code: draft.code.trim(),
  description: draft.description.trim(),
  quantity: typedNumber(draft.quantity),
  price: typedNumber(draft.bulk),
  online: draft.online,
})
