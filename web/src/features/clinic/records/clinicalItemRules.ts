// A clinical item record as typed: items added one at a time from a draft,
// then saved together. Saving records what was done; it bills nothing.

export const ItemCategories: readonly { id: number; label: string }[] = [
  { id: 10, label: 'Clinical test list' },
  { id: 13, label: 'Medication' },
  { id: 19, label: 'Surgery' },
  { id: 23, label: 'Treatment' },
  { id: 24, label: 'Vaccination' },
]

export const DefaultItemCategory = 13

export const itemCategoryName = (id: number): string => ItemCategories.find((category) => category.id === id)?.label ?? 'Legacy category'

export const ItemTypes: readonly { id: number; label: string }[] = [
  { id: 0, label: 'Product / medication' },
  { id: 1, label: 'Service / procedure' },
]

export const itemTypeName = (id: number): string => ItemTypes.find((type) => type.id === id)?.label ?? 'Unspecified'

export const ItemText = 'Enter an item description and a whole quantity from 1 to 1000000.'
export const TooManyText = 'A record supports at most 100 items.'
export const NoItemsText = 'Add at least one clinical item before saving.'
export const DraftPendingText = 'Add or clear the current item draft before saving the record.'

const MaxItems = 100

export interface ItemDraft {
  // The catalogue entry it was filled from; 0 for free text.
  catalogueId: number
  type: number
  description: string
  remarks: string
  quantity: string
}

export interface ClinicalItem {
  id: number
  type: number
  description: string
  remarks: string
  quantity: number
}

export const emptyItemDraft = (type = 0): ItemDraft => ({ catalogueId: 0, type, description: '', remarks: '', quantity: '1' })

export const draftIsClear = (draft: ItemDraft): boolean => draft.catalogueId === 0 && draft.description.trim() === '' && draft.remarks.trim() === ''

function itemOf(draft: ItemDraft): ClinicalItem | null {
  const description = draft.description.trim()
  const remarks = draft.remarks.trim()
  const quantity = Number(draft.quantity.trim())
  if (description === '' || description.length > 350 || remarks.length > 2000) return null
  if (!/^\d+$/.test(draft.quantity.trim()) || quantity < 1 || quantity > 1_000_000) return null
  return { id: draft.catalogueId, type: draft.type, description, remarks, quantity }
}

// The items with the draft added, or why it cannot be.
export function withDraft(items: readonly ClinicalItem[], draft: ItemDraft): { items: ClinicalItem[] } | { refused: string } {
  const item = itemOf(draft)
  if (item === null) return { refused: ItemText }
  if (items.length >= MaxItems) return { refused: TooManyText }
  return { items: [...items, item] }
}

// Why the record cannot be saved yet, or null when it can.
export function recordRefusal(items: readonly ClinicalItem[], draft: ItemDraft): string | null {
  if (!draftIsClear(draft)) return DraftPendingText
  if (items.length === 0) return NoItemsText
  if (items.length > MaxItems) return TooManyText
  return null
}
