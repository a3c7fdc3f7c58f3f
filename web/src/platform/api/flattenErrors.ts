// Every non-empty text in a service's `errors` value, first occurrence kept.
export function flattenErrors(value: unknown): string[] {
  const found: string[] = []
  const walk = (item: unknown): void => {
    if (typeof item === 'string') {
      const text = item.trim()
      if (text !== '') found.push(text)
    } else if (Array.isArray(item)) item.forEach(walk)
    else if (item !== null && typeof item === 'object') Object.values(item).forEach(walk)
  }
  walk(value)
  return [...new Set(found)]
}
