import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { dateCell } from '../inventoryOperations/rowRules.ts'
import { dayText } from '../format/formatters.ts'
import { momentOf } from './calendarDay.ts'
import { dateText } from './dateTimeText.ts'

// West of UTC a date-only value read as UTC midnight is the evening before.
describe('a date-only value west of UTC', () => {
  const zone = process.env.TZ
  beforeEach(() => { process.env.TZ = 'America/New_York' })
  afterEach(() => { process.env.TZ = zone })

  it.each([
    { name: 'the day-month-year text', text: () => dateText('2027-01-20'), shown: '20/01/2027' },
    { name: 'the back-office day text', text: () => dayText('2027-01-20'), shown: '20-Jan-2027' },
    { name: 'a table cell (batch expiry, margin dates)', text: () => dateCell('2027-01-20'), shown: new Date(2027, 0, 20).toLocaleDateString() },
  ])('$name is that calendar day', ({ text, shown }) => {
    expect(text()).toBe(shown)
  })

  it('keeps a moment with a time and a zone as that moment', () => {
    expect(momentOf('2027-01-20T00:00:00Z').toISOString()).toBe('2027-01-20T00:00:00.000Z')
    expect(dateText('2027-01-20T03:00:00Z')).toBe('19/01/2027')
  })
})
