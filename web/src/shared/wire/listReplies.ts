import { rebuildRows } from '../../platform/api/compressedRows.ts'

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

// The rows of a list reply that may also come as a plain array, at the top
// or in `data`.
export const replyRows = (reply: unknown): unknown[] => {
  if (Array.isArray(reply)) return reply
  const data = (reply as { data?: unknown } | null)?.data
  return Array.isArray(data) ? data : listRows(reply)
}
