// A fake service's records as JSON text, and back into the same objects: the
// routes keep references to their arrays, maps and objects, so a saved day is
// poured into what the fake built rather than replacing it. Functions stay as
// the fake made them; maps, sets and dates keep their kind.

type Tagged = { $map: [unknown, unknown][] } | { $set: unknown[] } | { $date: string }

function replacer(this: unknown, key: string, value: unknown): unknown {
  const raw = (this as Record<string, unknown>)[key]
  if (raw instanceof Map) return { $map: [...raw.entries()] }
  if (raw instanceof Set) return { $set: [...raw.values()] }
  if (raw instanceof Date) return { $date: raw.toISOString() }
  return typeof value === 'function' ? undefined : value
}

function revived(value: unknown): unknown {
  if (Array.isArray(value)) return value.map(revived)
  if (typeof value !== 'object' || value === null) return value
  const tagged = value as Partial<Record<'$map' | '$set' | '$date', unknown>>
  if (Array.isArray(tagged.$map)) return new Map((tagged.$map as [unknown, unknown][]).map(([key, entry]) => [revived(key), revived(entry)]))
  if (Array.isArray(tagged.$set)) return new Set((tagged.$set as unknown[]).map(revived))
  if (typeof tagged.$date === 'string') return new Date(tagged.$date)
  return Object.fromEntries(Object.entries(value).map(([key, entry]) => [key, revived(entry)]))
}

export const snapshotText = (state: Record<string, unknown>): string => JSON.stringify(state, replacer)

const isPlainObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value) && !(value instanceof Map) && !(value instanceof Set) && !(value instanceof Date)

// Pours `saved` into `target`: arrays and maps keep their identity and take
// the saved contents, objects are filled member by member, a member the
// target holds as a function is left alone.
function pour(target: Record<string, unknown>, saved: Record<string, unknown>): void {
  for (const [key, value] of Object.entries(saved)) {
    const held = target[key]
    if (typeof held === 'function') continue
    if (Array.isArray(held) && Array.isArray(value)) held.splice(0, held.length, ...(value as unknown[]))
    else if (held instanceof Map && value instanceof Map) {
      held.clear()
      for (const [entryKey, entry] of value) held.set(entryKey, entry)
    } else if (held instanceof Set && value instanceof Set) {
      held.clear()
      for (const entry of value) held.add(entry)
    } else if (isPlainObject(held) && isPlainObject(value)) pour(held, value)
    else target[key] = value
  }
}

export function restoreSnapshot(target: Record<string, unknown>, text: string): void {
  const saved = revived(JSON.parse(text) as Tagged | Record<string, unknown>)
  if (isPlainObject(saved)) pour(target, saved)
}
