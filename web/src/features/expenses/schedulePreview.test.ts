import { describe, expect, it } from 'vitest'
import { coverageEnd, coverageEnds, coverageLabel, previewText, upcomingDueDates, type FrequencyId } from './schedulePreview.ts'

// The clock of every case: Friday 10 January 2025.
const today = new Date(2025, 0, 10)

describe('upcoming runs of a recurring expense', () => {
  it.each<[string, FrequencyId, string, Date | null, string]>([
    ['monthly, last day of month', 2, 'last', null, '31 Jan 2025 · 28 Feb 2025 · 31 Mar 2025'],
    ['monthly, the 5th (this month’s has passed)', 2, '5', null, '5 Feb 2025 · 5 Mar 2025 · 5 Apr 2025'],
    ['monthly, first day of month', 2, 'first', null, '1 Feb 2025 · 1 Mar 2025 · 1 Apr 2025'],
    ['monthly, the 10th is today', 2, '10', null, '10 Jan 2025 · 10 Feb 2025 · 10 Mar 2025'],
    ['weekly on today’s weekday includes today', 1, 'fri', null, '10 Jan 2025 · 17 Jan 2025 · 24 Jan 2025'],
    ['weekly, Monday', 1, 'mon', null, '13 Jan 2025 · 20 Jan 2025 · 27 Jan 2025'],
    ['quarterly, last day of quarter', 3, 'last', null, '31 Mar 2025 · 30 Jun 2025 · 30 Sept 2025'],
    ['quarterly, 15th of first month', 3, '15', null, '15 Jan 2025 · 15 Apr 2025 · 15 Jul 2025'],
    ['yearly, Jul 1', 4, 'jul1', null, '1 Jul 2025 · 1 Jul 2026 · 1 Jul 2027'],
    ['yearly, Jan 1 (this year’s has passed)', 4, 'first', null, '1 Jan 2026 · 1 Jan 2027 · 1 Jan 2028'],
    ['an end date cuts the list', 2, 'last', new Date(2025, 1, 28), '31 Jan 2025 · 28 Feb 2025'],
    ['nothing before the end date', 2, '5', new Date(2025, 0, 31), 'No upcoming dates within the selected range.'],
  ])('%s', (_, frequency, rule, end, expected) => {
    expect(previewText(upcomingDueDates(frequency, rule, today, end))).toBe(expected)
  })
})

describe('prepaid coverage', () => {
  it('ends periods × its frequency after the start, clamped to the month', () => {
    expect(coverageEnd(new Date(2025, 0, 31), 1, 2)).toEqual(new Date(2025, 1, 28))
    expect(coverageEnd(new Date(2025, 0, 10), 2, 3)).toEqual(new Date(2025, 6, 10))
    expect(coverageEnd(new Date(2025, 0, 10), 1, 4)).toEqual(new Date(2026, 0, 10))
  })

  it('previews successive coverage ends under their label', () => {
    expect(previewText(coverageEnds(new Date(2025, 0, 10), 3, 2, null))).toBe('10 Apr 2025 · 10 Jul 2025 · 10 Oct 2025')
    expect(coverageLabel(3, 2)).toBe('Every 3 months')
    expect(coverageLabel(1, 3)).toBe('Every 1 quarter')
    expect(coverageLabel(2, 4)).toBe('Every 2 years')
  })
})
