import { describe, expect, it } from 'vitest'
import { highestPeriod, initialPeriods, withAddedPeriod } from './comparisonPeriods.ts'
import { trendLines } from '../pages/trendLines.ts'

describe('sales comparison periods', () => {
  it.each([
    { now: new Date(2026, 2, 10, 15), current: ['2026-03-01', '2026-03-10'], previous: ['2026-02-01', '2026-02-28'] },
    { now: new Date(2026, 0, 31, 9), current: ['2026-01-01', '2026-01-31'], previous: ['2025-12-01', '2025-12-31'] },
  ])('starts with the month to date and the whole month before ($now)', ({ now, current, previous }) => {
    expect(initialPeriods(now)).toEqual([
      { label: 'Current month', from: current[0], to: current[1] },
      { label: 'Previous month', from: previous[0], to: previous[1] },
    ])
  })

  it('adds "Period <n+1>" for today up to twelve, and no thirteenth', () => {
    const now = new Date(2026, 2, 10)
    let periods = initialPeriods(now)
    while (periods.length < 12) periods = withAddedPeriod(periods, now) ?? periods
    expect(periods[2]).toEqual({ label: 'Period 3', from: '2026-03-10', to: '2026-03-10' })
    expect(periods.at(-1)?.label).toBe('Period 12')
    expect(withAddedPeriod(periods, now)).toBeNull()
  })

  it('finds the period with the largest net', () => {
    expect(highestPeriod([{ label: 'A', net: 10 }, { label: 'B', net: 30 }, { label: 'C', net: 30 }])?.label).toBe('B')
    expect(highestPeriod([])).toBeNull()
  })

  it('draws lines on one scale in the 100 × 38 box above the base line at 34', () => {
    expect(trendLines([[0, 50, 100], [0, 0, 0]])).toEqual(['0.00,34.00 50.00,18.00 100.00,2.00', '0.00,34.00 50.00,34.00 100.00,34.00'])
  })
})
