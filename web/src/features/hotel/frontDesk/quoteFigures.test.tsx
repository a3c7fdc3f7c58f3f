import { render, screen } from '@testing-library/react'
import { describe, expect, it } from 'vitest'
import { Quote } from './frontDeskReaders.ts'
import { QuoteFigures } from './StayRooms.tsx'

const quote = (taxModeId: number, taxExempt = false) =>
  Quote.parse({ customerId: 9, rooms: [{ id: 1, code: '101', roomType: 'Deluxe', nightlyPrice: 100, nightlyTax: 7.5 }], nights: 1, checkIn: '2026-12-16T14:00:00', checkOut: '2026-12-17T12:00:00', taxExempt, taxModeId, taxRate: 7.5, gross: 100, discount: 0, tax: 7.5, total: 107.5 })

describe('the quote', () => {
  it.each([
    { taxModeId: 0, mode: 'No tax', label: 'Tax' },
    { taxModeId: 1, mode: 'Tax included in price', label: 'Tax (included)' },
    { taxModeId: 2, mode: 'Tax added to price', label: 'Tax' },
  ])('names tax mode $taxModeId as "$mode"', ({ taxModeId, mode, label }) => {
    render(<QuoteFigures quote={quote(taxModeId)} />)
    expect(screen.getByText('Tax mode').nextElementSibling?.textContent).toBe(mode)
    expect(screen.getByText(label)).toBeTruthy()
  })
})
