// How an entry of the service's offline queue is placed: on the day it was captured,
// with the cashier and the outlet it came from. One rule for every screen that
// filters these entries, so that a link from one screen shows the same sales in the next.

// The first ten characters of the capture time when they name a day that exists.
export function entryCaptureDate(capturedAt: unknown): string | null {
  const day = typeof capturedAt === 'string' ? capturedAt.slice(0, 10) : ''
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(day)
  if (!match) return null
  const [year, month, date] = [Number(match[1]), Number(match[2]), Number(match[3])]
  const check = new Date(Date.UTC(year, month - 1, date))
  return check.getUTCFullYear() === year && check.getUTCMonth() === month - 1 && check.getUTCDate() === date ? day : null
}

// A cashier or outlet id counts only as a positive whole number.
export function entryPositiveId(value: unknown): number | null {
  const number = typeof value === 'number' ? value : typeof value === 'string' && /^\d+$/.test(value) ? Number(value) : Number.NaN
  return Number.isInteger(number) && number > 0 ? number : null
}
