import { describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen } from '@testing-library/react'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { CouponDialog } from './CouponDialog.tsx'
import { discountData, discountRoutes } from './fakeRoutes.ts'

serveFakeService()

function open(customerId: number | null, cartTotal = 1000) {
  service.use(fakeRoutes(discountRoutes, discountData()))
  const onApply = vi.fn()
  render(<CouponDialog isOpen sale={{ customerId, cartTotal, decimalPlaces: 2, formatMoney: (amount) => `₦${amount.toFixed(2)}` }} onApply={onApply} onClose={vi.fn()} />)
  const field = screen.getByLabelText('Coupon code')
  const type = (text: string) => {
    fireEvent.change(field, { target: { value: text } })
  }
  return { onApply, field, type }
}

describe('the coupon dialog', () => {
  it('upper-cases the code, validates it and applies the coupon that fits', async () => {
    const { onApply, field, type } = open(7)
    fireEvent.click(screen.getByRole('button', { name: 'Validate' }))
    expect(await screen.findByText('Please enter a coupon code.')).toBeTruthy()
    type('loyal7')
    expect(field).toHaveProperty('value', 'LOYAL7')
    expect(screen.queryByText('Please enter a coupon code.')).toBeNull()
    fireEvent.submit(field)
    expect(await screen.findByText('₦250.00 off')).toBeTruthy()
    expect(screen.getByText('Tolu Adeyemi', { selector: 'bdi' }).closest('span')?.textContent).toBe('Issued to: Tolu Adeyemi')
    fireEvent.click(screen.getByRole('button', { name: 'Apply Coupon' }))
    expect(onApply).toHaveBeenCalledWith(expect.objectContaining({ couponId: 502, value: 250 }))
  })

  it.each([
    { code: 'LOYAL7', customer: 8, total: 1000, text: 'This coupon does not belong to the selected customer. Cannot be applied.' },
    { code: 'BIG5000', customer: null, total: 4999.99, text: 'Coupon value (₦5000.00) exceeds the cart total (₦4999.99) and cannot be applied.' },
    { code: 'NOSUCH', customer: null, total: 1000, text: 'Coupon code not found or has already been redeemed.' },
  ])('keeps the dialog open with the reason: $code', async ({ code, customer, total, text }) => {
    const { onApply, type } = open(customer, total)
    type(code)
    fireEvent.click(screen.getByRole('button', { name: 'Validate' }))
    expect(await screen.findByText(text)).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Apply Coupon' })).toBeNull()
    expect(onApply).not.toHaveBeenCalled()
  })
})
