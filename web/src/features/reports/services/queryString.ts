export type QueryValue = string | number | boolean | null | undefined | readonly (string | number)[]
export type QueryParams = Readonly<Record<string, QueryValue>>

// Empty values are left out; a list repeats its name once per element.
export function queryString(params: QueryParams): string {
  const search = new URLSearchParams()
  for (const [name, value] of Object.entries(params)) {
    if (value === null || value === undefined || value === '') continue
    if (Array.isArray(value)) {
      for (const element of value as readonly (string | number)[]) search.append(name, String(element))
    } else {
      search.append(name, String(value))
    }
  }
  const text = search.toString()
  return text === '' ? '' : `?${text}`
}
