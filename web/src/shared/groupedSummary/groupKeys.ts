// The keys a list is grouped by: text fields of the row and its date's
// month, week and quarter. Several keys join with " • "; a missing value
// reads "(None)".

export const NoValue = '(None)'
export const KeySeparator = ' • '

export interface GroupDimension<Row> {
  id: string
  label: string
  valueOf: (row: Row) => string | null
}

const pad = (value: number) => String(value).padStart(2, '0')

const dateOf = (value: string | Date | null): Date | null => {
  if (value === null || value === '') return null
  const date = value instanceof Date ? value : new Date(value)
  return Number.isNaN(date.getTime()) ? null : date
}

export const monthKey = (date: Date): string => `${String(date.getFullYear())}-${pad(date.getMonth() + 1)}`

// Weeks run Sunday to Saturday; 1 January is always in week 01.
export function weekKey(date: Date): string {
  const year = date.getFullYear()
  const firstDay = new Date(year, 0, 1).getDay()
  // Calendar days since 1 January, counted without the clock's daylight shifts.
  const elapsed = Math.round((Date.UTC(year, date.getMonth(), date.getDate()) - Date.UTC(year, 0, 1)) / 86_400_000)
  return `${String(year)} Week ${pad(Math.ceil((elapsed + firstDay + 1) / 7))}`
}

export const quarterKey = (date: Date): string => `${String(date.getFullYear())} Q${String(Math.floor(date.getMonth() / 3) + 1)}`

// "Month", "Week" and "Quarter" of the row's date, in local time.
export function dateDimensions<Row>(when: (row: Row) => string | Date | null): GroupDimension<Row>[] {
  const of = (key: (date: Date) => string) => (row: Row) => {
    const date = dateOf(when(row))
    return date === null ? null : key(date)
  }
  return [
    { id: 'month', label: 'Month', valueOf: of(monthKey) },
    { id: 'week', label: 'Week', valueOf: of(weekKey) },
    { id: 'quarter', label: 'Quarter', valueOf: of(quarterKey) },
  ]
}

// The chosen dimensions, in the order they were chosen.
export const chosenDimensions = <Row>(dimensions: readonly GroupDimension<Row>[], chosen: readonly string[]): GroupDimension<Row>[] =>
  chosen.flatMap((id) => dimensions.filter((dimension) => dimension.id === id))

export function groupKeyOf<Row>(row: Row, dimensions: readonly GroupDimension<Row>[]): string {
  return dimensions
    .map((dimension) => {
      const value = dimension.valueOf(row)
      return value === null || value.trim() === '' ? NoValue : value
    })
    .join(KeySeparator)
}

export interface GroupFigures {
  total: number
  paid: number
}

export interface GroupSummary {
  key: string
  count: number
  total: number
  paid: number
  balance: number
}

// One line per group, most rows first, ties by key.
export function summarise<Row>(rows: readonly Row[], dimensions: readonly GroupDimension<Row>[], figures: (row: Row) => GroupFigures): GroupSummary[] {
  const groups = new Map<string, GroupSummary>()
  for (const row of rows) {
    const key = groupKeyOf(row, dimensions)
    const group = groups.get(key) ?? { key, count: 0, total: 0, paid: 0, balance: 0 }
    const { total, paid } = figures(row)
    group.count += 1
    group.total += total
    group.paid += paid
    group.balance = Math.max(group.total - group.paid, 0)
    groups.set(key, group)
  }
  return [...groups.values()].sort((first, second) => second.count - first.count || first.key.localeCompare(second.key))
}
