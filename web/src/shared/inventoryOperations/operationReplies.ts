// What an inventory operation answered: its `data`, else its `result`, else
// the reply itself; nothing at all reads as an empty list.
export function operationValue(reply: unknown): unknown {
  if (reply === null || reply === undefined) return []
  if (typeof reply === 'object' && !Array.isArray(reply)) {
    const record = reply as Record<string, unknown>
    if (record.data !== undefined && record.data !== null) return record.data
    if (record.result !== undefined && record.result !== null) return record.result
  }
  return reply
}

export type OperationRow = Record<string, unknown>

// The rows of a list reply; anything that is not a list of records reads as none.
export function operationRows(reply: unknown): OperationRow[] {
  const value = operationValue(reply)
  if (!Array.isArray(value)) return []
  return value.filter((row): row is OperationRow => typeof row === 'object' && row !== null && !Array.isArray(row))
}

// A number as the service may send it: a number, or a numeric text; else null.
export function readNumber(value: unknown): number | null {
  const number = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN
  return Number.isFinite(number) ? number : null
}
