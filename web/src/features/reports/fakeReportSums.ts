// What the fake business service's reports work out from their rows: the rows
// dated in the period a call asks for, and the sums of a summary's groups.

export type FakeRow = Record<string, unknown>

// A bound as the page sends it: a local date (the whole day), or a date and
// time to the minute or to the second. The end is the first instant after it.
function bound(value: string): { start: number; end: number } | null {
  if (!/^\d{4}-\d\d-\d\d(T\d\d:\d\d(:\d\d(\.\d+)?)?)?$/.test(value)) return null
  const wholeDay = value.length === 10
  const start = new Date(wholeDay ? `${value}T00:00` : value)
  if (Number.isNaN(start.getTime())) return null
  const end = new Date(start)
  if (wholeDay) end.setDate(end.getDate() + 1)
  else end.setTime(start.getTime() + (value.length === 16 ? 60_000 : value.length === 19 ? 1000 : 1))
  return { start: start.getTime(), end: end.getTime() }
}

// Whether a row falls in the call's `from`/`to`; an unreadable bound or an
// undated row does not narrow.
export function inPeriod(query: URLSearchParams): (row: FakeRow) => boolean {
  const from = bound(query.get('from') ?? '')
  const to = bound(query.get('to') ?? '')
  return (row) => {
    const at = typeof row.date === 'string' ? new Date(row.date).getTime() : Number.NaN
    if (Number.isNaN(at)) return true
    return (from === null || at >= from.start) && (to === null || at < to.end)
  }
}

const cents = (amount: number): number => Math.round(amount * 100) / 100

export const sumOf = (rows: readonly FakeRow[], key: string): number => cents(rows.reduce((total, row) => total + (typeof row[key] === 'number' ? row[key] : 0), 0))

const GroupSums = ['quantity', 'itemCount', 'amount', 'cashAmount', 'cardAmount', 'bankAmount', 'creditAmount', 'gross', 'discount', 'net', 'profit']

// A transaction paid in parts is one transaction of one value.
function oncePerJournal(rows: readonly FakeRow[]): FakeRow[] {
  const seen = new Set<unknown>()
  return rows.filter((row) => {
    if (row.journalId !== undefined && seen.has(row.journalId)) return false
    seen.add(row.journalId)
    return true
  })
}

// One summary row per value of a row member, in name order. A group's value is
// what its drill-down sends back: its name, or what `valueAt` reads from its first row.
export function groupSums(rows: readonly FakeRow[], field: string, valueAt: (row: FakeRow, name: string) => unknown = (_row, name) => name): FakeRow[] {
  const groups = new Map<string, FakeRow[]>()
  for (const row of rows) {
    const name = typeof row[field] === 'string' ? row[field] : ''
    groups.set(name, [...(groups.get(name) ?? []), row])
  }
  return [...groups.entries()]
    .sort(([first], [second]) => first.localeCompare(second))
    .map(([name, members]) => {
      const transactions = oncePerJournal(members)
      return {
        group: name,
        groupValue: valueAt(members[0], name),
        count: members.length,
        transactionCount: transactions.length,
        ...Object.fromEntries(GroupSums.map((key) => [key, sumOf(members, key)])),
        totalAmount: sumOf(transactions, 'totalAmount'),
      }
    })
}
