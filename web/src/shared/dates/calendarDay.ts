const DateOnly = /^(\d{4})-(\d{2})-(\d{2})$/

// A moment read from the service. A date without a time ("2027-01-20") is a
// calendar day: it is that day where the user is, not UTC midnight, which
// would print as the day before west of UTC.
export function momentOf(value: string | number): Date {
  const day = typeof value === 'string' ? DateOnly.exec(value.trim()) : null
  return day ? new Date(Number(day[1]), Number(day[2]) - 1, Number(day[3])) : new Date(value)
}
