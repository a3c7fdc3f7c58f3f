export type StoredRow = Record<string, unknown>

export function textOf(value: unknown): string {
  if (value === null || value === undefined) return ''
  if (typeof value === 'string') return value
  if (typeof value === 'number' || typeof value === 'boolean') return String(value)
  return JSON.stringify(value)
}

export function containsText(row: StoredRow, fields: readonly string[], query: string): boolean {
  return fields.some((field) => textOf(row[field]).toLowerCase().includes(query))
}
