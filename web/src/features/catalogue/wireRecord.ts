import { z } from 'zod'

export { camelFirst, listFlag, number0, numberOrNull, text, textOrNull } from '../../shared/wire/wireFields.ts'
export { listRows, replyRows } from '../../shared/wire/listReplies.ts'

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

// The id a create answers, bare or as `id`; null when it names none.
export const NewId = z.unknown().transform((value): number | null => {
  const found = typeof value === 'object' && value !== null ? ((value as Record<string, unknown>).id ?? (value as Record<string, unknown>).Id) : value
  const id = typeof found === 'number' || typeof found === 'string' ? Number(found) : NaN
  return Number.isFinite(id) && id > 0 ? id : null
})

// A reply that must be a list; anything else reads as none.
export const arrayRows = (value: unknown): unknown[] => (Array.isArray(value) ? (value as unknown[]) : [])
