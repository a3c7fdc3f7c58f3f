import type { FakeRow } from './fakeReportSums.ts'

// A report's rows as the CSV file an export of it holds: one column per member
// any row carries (nested lists left out), every cell quoted.

const cell = (value: unknown): string => `"${(typeof value === 'string' || typeof value === 'number' ? String(value) : '').replace(/"/g, '""')}"`

export function csvOf(rows: readonly FakeRow[]): string {
  const keys = [...new Set(rows.flatMap((row) => Object.keys(row).filter((key) => typeof row[key] !== 'object')))]
  return [keys, ...rows.map((row) => keys.map((key) => row[key]))].map((line) => `${line.map(cell).join(',')}\n`).join('')
}
