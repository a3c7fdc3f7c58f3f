const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' })

const textOf = (value: unknown): string => (typeof value === 'string' || typeof value === 'number' || typeof value === 'boolean' ? String(value) : '')

// Numbers numerically, text in natural, case-insensitive order.
export function compareValues(a: unknown, b: unknown): number {
  if (typeof a === 'number' && typeof b === 'number') return a - b
  return collator.compare(textOf(a), textOf(b))
}

// By the field's value, or by what `valueOf` gives for a row (the text a column shows).
export function sortRows<Row>(rows: readonly Row[], field: string | null, ascending: boolean, valueOf?: (row: Row) => unknown): Row[] {
  if (field === null) return [...rows]
  const value = valueOf ?? ((row: Row) => (row as Record<string, unknown>)[field])
  return [...rows].sort((a, b) => (ascending ? 1 : -1) * compareValues(value(a), value(b)))
}

// A row stays when its JSON text holds the search text.
export function searchRows<Row>(rows: readonly Row[], search: string): Row[] {
  const needle = search.trim().toLowerCase()
  return needle === '' ? [...rows] : rows.filter((row) => JSON.stringify(row).toLowerCase().includes(needle))
}
