// Rebuilds a compressed row set ({fields, data: rows of values}) into objects.
export function rebuildRows(fields: unknown, rows: unknown): Record<string, unknown>[] {
  if (!Array.isArray(fields) || !Array.isArray(rows)) {
    console.error('Invalid compressed response format')
    return []
  }
  const names = fields.map(String)
  return rows.flatMap((row: unknown) => {
    if (!Array.isArray(row)) {
      console.warn('Invalid row in compressed data', row)
      return []
    }
    return [Object.fromEntries(names.map((name, position) => [name, row[position] as unknown]))]
  })
}
