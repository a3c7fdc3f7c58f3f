// The service's local wall clock, read as if it were UTC: never converted
// to or from the device's zone.
const Pattern = /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,7}))?/

export function parseServerLocalTime(text: string): number | null {
  const match = Pattern.exec(text.trim())
  if (!match) return null
  const [year, month, day, hour, minute, second] = match.slice(1, 7).map(Number)
  const fraction = match[7] as string | undefined
  const millis = Number((fraction ?? '').slice(0, 3).padEnd(3, '0'))
  const value = Date.UTC(year, month - 1, day, hour, minute, second, millis)
  const check = new Date(value)
  // A field out of range (month 13, hour 25) is not a time.
  if (check.getUTCMonth() !== month - 1 || check.getUTCDate() !== day || check.getUTCHours() !== hour) return null
  return value
}

export function dateKeyOf(wallClockMs: number): string {
  return new Date(wallClockMs).toISOString().slice(0, 10)
}

export function isoOf(wallClockMs: number): string {
  return new Date(wallClockMs).toISOString().slice(0, 19)
}

export function monotonicNow(): number {
  return typeof performance !== 'undefined' && typeof performance.now === 'function' ? performance.now() : Date.now()
}
