import { z } from 'zod'
import { rebuildRows } from '../../platform/api/compressedRows.ts'

export { camelFirst, listFlag, number0, numberOrNull, text, textOrNull } from '../../shared/wire/wireFields.ts'

// The comma-separated ids of a list row, empty parts dropped.
export const idList = z.unknown().optional().transform((value): number[] => {
  if (Array.isArray(value)) return value.map(Number).filter(Number.isFinite)
  if (typeof value !== 'string' && typeof value !== 'number') return []
  return String(value)
    .split(',')
    .map((part) => part.trim())
    .filter((part) => part !== '')
    .map(Number)
    .filter(Number.isFinite)
})

// The rows of a list reply: a compressed row set ({fields, data}) at the top
// or in its `data` member becomes one object per row; a reply holding
// neither gives no rows.
export function listRows(reply: unknown): unknown[] {
  const set = (value: unknown): { fields: unknown[]; data: unknown[] } | null => {
    if (typeof value !== 'object' || value === null) return null
    const { fields, data } = value as { fields?: unknown; data?: unknown }
    return Array.isArray(fields) && Array.isArray(data) ? { fields, data } : null
  }
  const found = set(reply) ?? set((reply as { data?: unknown } | null)?.data)
  return found === null ? [] : rebuildRows(found.fields, found.data)
}

// The id a create answers, bare or as `id`; null when it names none.
export const NewId = z.unknown().transform((value): number | null => {
  const found = typeof value === 'object' && value !== null ? ((value as Record<string, unknown>).id ?? (value as Record<string, unknown>).Id) : value
  const id = typeof found === 'number' || typeof found === 'string' ? Number(found) : NaN
  return Number.isFinite(id) && id > 0 ? id : null
})

// The rows of a list reply that may also come as a plain array, at the top
// or in `data`.
// A reply that must be a list; anything else reads as none.
export const arrayRows = (value: unknown): unknown[] => (Array.isArray(value) ? (value as unknown[]) : [])

export const replyRows = (reply: unknown): unknown[] => {
  if (Array.isArray(reply)) return reply
  const data = (reply as { data?: unknown } | null)?.data
  return Array.isArray(data) ? data : listRows(reply)
}
