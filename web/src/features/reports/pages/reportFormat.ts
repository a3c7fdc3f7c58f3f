import type { ReportRow } from '../services/reportPage.ts'

export type ColumnKind = 'money' | 'number' | 'date' | 'dateTime' | 'text'

export interface ReportColumn {
  key: string
  header: string
  kind?: ColumnKind
}

const num = (value: unknown): number | null => {
  const number = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN
  return Number.isFinite(number) ? number : null
}

export const numberText = (value: number): string => value.toLocaleString(undefined, { maximumFractionDigits: 3 })

const pad = (value: number) => String(value).padStart(2, '0')

export function dateText(value: unknown, withTime: boolean): string {
  if (typeof value !== 'string' || value === '') return '—'
  const date = new Date(value)
  if (Number.isNaN(date.getTime())) return value
  const day = `${pad(date.getDate())}/${pad(date.getMonth() + 1)}/${String(date.getFullYear())}`
  return withTime ? `${day} ${pad(date.getHours())}:${pad(date.getMinutes())}` : day
}

// A cell's text by its column's kind; an empty value shows a dash.
export function cellText(row: ReportRow, column: ReportColumn, money: (amount: number) => string): string {
  const value = row[column.key]
  switch (column.kind) {
    case 'money': {
      const amount = num(value)
      return amount === null ? '—' : money(amount)
    }
    case 'number': {
      const amount = num(value)
      return amount === null ? '—' : numberText(amount)
    }
    case 'date':
      return dateText(value, false)
    case 'dateTime':
      return dateText(value, true)
    default:
      return typeof value === 'string' && value !== '' ? value : typeof value === 'number' ? String(value) : '—'
  }
}

export const total = (rows: readonly ReportRow[], key: string): number => rows.reduce((sum, row) => sum + (num(row[key]) ?? 0), 0)

// A summary card's figure: "count" sums the groups' transactions, "groups" counts the groups themselves.
export function cardValue(rows: readonly ReportRow[], key: string): number {
  if (key === 'groups') return rows.length
  return key === 'count' ? rows.reduce((sum, row) => sum + Number(row.count ?? 1), 0) : total(rows, key)
}

// Columns from a key list, a header table and the money and number keys.
export function columnsOf(keys: readonly string[], headers: Readonly<Record<string, string>>, money: readonly string[], numbers: readonly string[] = [], dateKeys: readonly string[] = ['date']): ReportColumn[] {
  return keys.map((key) => ({
    key,
    header: headers[key] ?? key,
    kind: money.includes(key) ? 'money' : numbers.includes(key) ? 'number' : dateKeys.includes(key) ? 'date' : 'text',
  }))
}
