const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' })

const textOf = (value: unknown): string => (typeof value === 'string' || typeof value === 'number' || typeof value === 'boolean' ? String(value) : '')

// Numbers numerically, text in natural, case-insensitive order.
export function compareValues(a: unknown, b: unknown): number {
  if (typeof a === 'number' && typeof b === 'number') return a - b
  return collator.compare(textOf(a), textOf(b))
}

export function sortRows<Row>(rows: readonly Row[], field: string | null, ascending: boolean): Row[] {
  if (field === null) return [...rows]
  return [...rows].sort((a, b) => (ascending ? 1 : -1) * compareValues((a as Record<string, unknown>)[field], (b as Record<string, unknown>)[field]))
}

// A row stays when its JSON text holds the search text.
export function searchRows<Row>(rows: readonly Row[], search: string): Row[] {
  const needle = search.trim().toLowerCase()
  return needle === '' ? [...rows] : rows.filter((row) => JSON.stringify(row).toLowerCase().includes(needle))
}
