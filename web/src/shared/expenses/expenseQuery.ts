export type QueryValue = string | number | null | undefined | readonly (string | number)[]
export type QueryValues = Readonly<Record<string, QueryValue>>

// A query string that repeats a key for each element of a list and leaves
// out empty values.
export function queryOf(values: QueryValues): string {
  const query = new URLSearchParams()
  for (const [key, value] of Object.entries(values)) {
    const entries = Array.isArray(value) ? value : [value]
    for (const entry of entries as readonly QueryValue[]) {
      if (entry === null || entry === undefined || entry === '') continue
      query.append(key, String(entry))
    }
  }
  const text = query.toString()
  return text === '' ? '' : `?${text}`
}
