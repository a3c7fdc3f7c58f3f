import type { OperationRow } from '../../../shared/inventoryOperations/operationReplies.ts'
import { rowIdentity, rowLabel } from '../../../shared/inventoryOperations/rowRules.ts'

export const EntryProblemText = 'Choose a category and enter a valid physical quantity. Location is optional.'

// The count category offered first: GENERAL STOCK COUNT, whatever its case
// and blanks, else the first type.
export function defaultCategory(types: readonly OperationRow[]): string {
  const general = types.find((type) => rowLabel(type).trim().toLowerCase() === 'general stock count')
  return general ? rowIdentity(general) : types.length > 0 ? rowIdentity(types[0]) : ''
}

export function entryOf(draft: { typeId: string; locationId: string; quantity: string }): { typeId: number; locationId: number | null; quantity: number } | null {
  const quantity = Number(draft.quantity)
  if (draft.typeId === '' || draft.quantity.trim() === '' || !Number.isFinite(quantity) || quantity < 0) return null
  return { typeId: Number(draft.typeId), locationId: draft.locationId === '' ? null : Number(draft.locationId), quantity }
}
