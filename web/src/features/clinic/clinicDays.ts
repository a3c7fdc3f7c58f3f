// A clinic day as the service takes it: the local year-month-day.
export function localDay(date: Date = new Date()): string {
  const two = (value: number) => String(value).padStart(2, '0')
  return `${String(date.getFullYear())}-${two(date.getMonth() + 1)}-${two(date.getDate())}`
}

export const nextDay = (day: string): string => localDay(new Date(new Date(`${day}T00:00:00`).getTime() + 36 * 3_600_000))

// The local date and time, to the second, as the service takes it.
export function localMoment(date: Date = new Date()): string {
  const two = (value: number) => String(value).padStart(2, '0')
  return `${localDay(date)}T${two(date.getHours())}:${two(date.getMinutes())}:${two(date.getSeconds())}`
}
