import { afterEach, describe, expect, it, vi } from 'vitest'
import { formatCurrency } from './derivedSettings.ts'

afterEach(() => {
  vi.restoreAllMocks()
})

describe('money as the page shows it', () => {
  it('keeps one number format per currency, locale and digits however often it formats', () => {
    const naira = { currency: { code: 'NGN', decimalPlaces: 2 } }
    const pounds = { currency: { code: 'GBP', decimalPlaces: 2 } }
    expect(formatCurrency(naira, 3250)).toBe('₦3,250.00')
    expect(formatCurrency(pounds, 1750)).toBe('£1,750.00')
    const built = vi.spyOn(Intl, 'NumberFormat')
    for (let round = 0; round < 50; round += 1) {
      formatCurrency(naira, round)
      formatCurrency(pounds, round)
    }
    expect(built).not.toHaveBeenCalled()
    built.mockRestore()
    expect(formatCurrency(naira, 1750, { showSymbol: false })).toBe('1,750.00')
  })

  it.each([NaN, Infinity, -Infinity])('shows the unreadable amount %s as the dash', (amount) => {
    expect(formatCurrency({ currency: { code: 'NGN', decimalPlaces: 2 } }, amount)).toBe('—')
  })
})
