import { describe, expect, it } from 'vitest'
import { dateDimensions, groupKeyOf, quarterKey, summarise, weekKey, type GroupDimension } from './groupKeys.ts'

describe('the grouped summary keys', () => {
  it.each([
    // 1 January 2029 is a Monday.
    [new Date(2029, 2, 1), '2029 Week 09'],
    [new Date(2029, 0, 1), '2029 Week 01'],
    [new Date(2029, 0, 6), '2029 Week 01'],
    [new Date(2029, 0, 7), '2029 Week 02'],
    // 1 January 2022 is a Saturday: the next day starts week 02.
    [new Date(2022, 0, 1), '2022 Week 01'],
    [new Date(2022, 0, 2), '2022 Week 02'],
    [new Date(2022, 11, 31), '2022 Week 53'],
    // Late in a leap year, across the spring clock change.
    [new Date(2024, 11, 31, 23, 59), '2024 Week 53'],
    [new Date(2024, 3, 1), '2024 Week 14'],
  ])('puts %s in %s', (date, key) => {
    expect(weekKey(date)).toBe(key)
  })

  it.each([
    [new Date(2026, 0, 1), '2026 Q1'],
    [new Date(2026, 2, 31, 23, 59), '2026 Q1'],
    [new Date(2026, 3, 1), '2026 Q2'],
    [new Date(2026, 8, 30), '2026 Q3'],
    [new Date(2026, 9, 1), '2026 Q4'],
    [new Date(2026, 11, 31), '2026 Q4'],
  ])('puts %s in %s', (date, key) => {
    expect(quarterKey(date)).toBe(key)
  })

  interface Row {
    supplier: string
    date: string | null
    total: number
    paid: number
  }
  const supplier: GroupDimension<Row> = { id: 'supplier', label: 'Supplier', valueOf: (row) => row.supplier }
  const [month, , quarter] = dateDimensions<Row>((row) => row.date)
  const rows: Row[] = [
    { supplier: 'Acme', date: '2026-12-10T09:00:00', total: 100, paid: 150 },
    { supplier: 'Acme', date: '2026-12-11T09:00:00', total: 300, paid: 0 },
    { supplier: '', date: null, total: 50, paid: 0 },
    { supplier: 'Bisi', date: '2026-11-02T09:00:00', total: 80, paid: 80 },
  ]

  it('joins several keys with " • " and reads a missing value as (None)', () => {
    expect(rows.map((row) => groupKeyOf(row, [supplier, quarter]))).toEqual(['Acme • 2026 Q4', 'Acme • 2026 Q4', '(None) • (None)', 'Bisi • 2026 Q4'])
  })

  it('sums each group, most rows first, balance never below 0', () => {
    expect(summarise(rows, [supplier, month], (row) => row)).toEqual([
      { key: 'Acme • 2026-12', count: 2, total: 400, paid: 150, balance: 250 },
      { key: '(None) • (None)', count: 1, total: 50, paid: 0, balance: 50 },
      { key: 'Bisi • 2026-11', count: 1, total: 80, paid: 80, balance: 0 },
    ])
    expect(summarise(rows.slice(0, 1), [supplier], (row) => row)[0]?.balance).toBe(0)
  })
})
