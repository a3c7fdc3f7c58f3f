import { describe, expect, it } from 'vitest'
import { dayText, dayTimeText, nairaText, plural, quantityText, wholeOrCents } from './formatters.ts'

describe('back-office formatters', () => {
  it.each([
    [1500, '$1,500'],
    [1500.5, '$1,500.50'],
  ])('shows %s of the currency without decimals only when whole', (amount, expected) => {
    const format = (value: number, options?: { minimumFractionDigits?: number; maximumFractionDigits?: number }) =>
      new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD', ...options }).format(value)
    expect(wholeOrCents(amount, format)).toBe(expected)
  })

  it.each([
    [1234.5, '₦1,234.50'],
    [-20, '-₦20.00'],
  ])('writes %s in naira with two decimals', (amount, expected) => {
    expect(nairaText(amount)).toBe(expected)
  })

  it.each([
    [3, '3'],
    [2.5, '2.5'],
    [1.234567, '1.2346'],
  ])('prints the quantity %s as an integer or with up to four decimals', (quantity, expected) => {
    expect(quantityText(quantity)).toBe(expected)
  })

  it.each([NaN, Infinity, -Infinity, Number('1e309'), Number('abc')])('shows the unreadable number %s as the dash in every form', (value) => {
    const format = (amount: number) => `$${String(amount)}`
    expect([wholeOrCents(value, format), nairaText(value), quantityText(value)]).toEqual(['—', '—', '—'])
  })

  it('writes dates as DD-Mon-YYYY HH:MM and a dash for none', () => {
    expect(dayTimeText(new Date(2026, 0, 5, 9, 7))).toBe('05-Jan-2026 09:07')
    expect(dayText('2026-12-31T10:00:00')).toBe('31-Dec-2026')
    expect(dayTimeText(null)).toBe('—')
    expect(dayText('not a date')).toBe('—')
  })

  it.each([
    [1, '1 product'],
    [0, '0 products'],
    [2, '2 products'],
  ])('counts %s', (count, expected) => {
    expect(plural(count, 'product')).toBe(expected)
  })
})
