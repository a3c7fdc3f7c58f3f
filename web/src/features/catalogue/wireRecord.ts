import { z } from 'zod'
import { rebuildRows } from '../../platform/api/compressedRows.ts'

// A record whose members may come camelCase or PascalCase: the camelCase
// member wins when both are present.
export function camelFirst(value: unknown): unknown {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return value
  const record: Record<string, unknown> = {}
  const entries = Object.entries(value)
  for (const [name, member] of entries) if (/^[A-Z]/.test(name)) record[name.charAt(0).toLowerCase() + name.slice(1)] = member
  for (const [name, member] of entries) if (!/^[A-Z]/.test(name)) record[name] = member
  return record
}

// A flag of a list row: the text "1", the text "True" or true.
export const listFlag = z.unknown().optional().transform((value) => value === true || value === '1' || value === 'True')

const numeric = (value: unknown): number | null => {
  const number = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN
  return Number.isFinite(number) ? number : null
}

export const number0 = z.unknown().optional().transform((value) => numeric(value) ?? 0)
export const numberOrNull = z.unknown().optional().transform((value) => numeric(value))
export const text = z.unknown().optional().transform((value) => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : ''))
export const textOrNull = z.unknown().optional().transform((value) => (typeof value === 'string' && value !== '' ? value : null))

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
