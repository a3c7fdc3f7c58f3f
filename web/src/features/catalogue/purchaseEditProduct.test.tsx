import { fireEvent, render, screen } from '@testing-library/react'
import { describe, expect, it, vi } from 'vitest'
import { PurchaseEditProduct } from './PurchaseProductOffer.tsx'

const refetch = vi.fn()
vi.mock('./productQueries.ts', () => ({ useProduct: () => ({ isLoading: false, data: undefined, refetch }) }))

describe('editing a product from a purchase', () => {
  it('offers Try again and Back when the product cannot be loaded', () => {
    const onClose = vi.fn()
    render(<PurchaseEditProduct id={101} onSaved={vi.fn()} onClose={onClose} />)
    expect(screen.getByRole('alert').textContent).toContain('Failed to load product details')
    fireEvent.click(screen.getByRole('button', { name: 'Try again' }))
    expect(refetch).toHaveBeenCalledTimes(1)
    fireEvent.click(screen.getByRole('button', { name: 'Back' }))
    expect(onClose).toHaveBeenCalledTimes(1)
  })
})
