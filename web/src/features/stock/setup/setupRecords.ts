import type { OperationRow } from '../../../shared/inventoryOperations/operationReplies.ts'

// Locations, location groups and adjustment types share one body and one
// dialog: a description, and a store and group where the kind has them.

export interface RecordDraft {
  id: number | null
  description: string
  storeId: string
  locationGroupId: string
}

export interface RecordBody {
  id: number | null
  description: string
  storeId: number | null
  locationGroupId: number | null
}

export const RequiredText = 'Enter a description.'
export const StoreRequiredText = 'Choose a store.'

const idText = (value: unknown): string => (typeof value === 'number' || (typeof value === 'string' && value !== '') ? String(value) : '')
const idOrNull = (text: string): number | null => (text === '' ? null : Number(text))

export const emptyDraft = (): RecordDraft => ({ id: null, description: '', storeId: '', locationGroupId: '' })

export function draftOf(row: OperationRow): RecordDraft {
  const id = Number(row.id)
  return { id: Number.isFinite(id) ? id : null, description: typeof row.description === 'string' ? row.description : '', storeId: idText(row.storeId), locationGroupId: idText(row.locationGroupId) }
}

// The body to save, or the first thing the dialog still needs.
export function recordBody(draft: RecordDraft, needsStore: boolean): RecordBody | { problem: string } {
  const description = draft.description.trim()
  if (description === '') return { problem: RequiredText }
  if (needsStore && draft.storeId === '') return { problem: StoreRequiredText }
  return { id: draft.id, description, storeId: idOrNull(draft.storeId), locationGroupId: idOrNull(draft.locationGroupId) }
}

// The adjustment type with id 0 is the system's own: shown, never changed here.
export const isSystemDefault = (row: OperationRow): boolean => row.id === 0 || row.id === '0'

const firstText = (...values: unknown[]): string => {
  const found = values.find((value) => typeof value === 'string' && value !== '')
  return typeof found === 'string' ? found : '—'
}

// A record's own name: its description (its store's name would come first by the row rules).
export const descriptionText = (row: OperationRow): string => firstText(row.description)

export const storeText = (row: OperationRow): string => firstText(row.storeName, row.store)
export const groupText = (row: OperationRow): string => firstText(row.groupName, row.group, row.locationGroup)

export const ReturnReasons = ['Damaged', 'Expired', 'Slow moving', 'Supplier agreement', 'Incorrect supply', 'Other'] as const
