import { fireEvent, render, screen } from '@testing-library/react'
import { useState } from 'react'
import { describe, expect, it } from 'vitest'
import { removeAllDiscounts } from '../cart/cartState.ts'
import { lineFromProduct, type CartLine } from '../cart/index.ts'
import { product } from '../cart/cartFixture.ts'
import { offeredPaymentTypes } from '../outletSettings.ts'
import { CheckoutPanel } from './CheckoutPanel.tsx'
import { checkoutTotals } from './checkoutTotals.ts'

const tax = { rate: 0, mode: 0, places: 2 }
const line = (id: string, price: number, quantity: number, extra: Partial<CartLine> = {}): CartLine => ({ ...lineFromProduct(product({ id, price }), quantity), effectivePrice: price, ...extra })

// The checkout over a cart whose "×" clears the lines' discounts as the till does.
function Checkout({ start, submitting = false, config = {} }: { start: CartLine[]; submitting?: boolean; config?: Record<string, unknown> }) {
  const [lines, setLines] = useState(start)
  return (
    <CheckoutPanel
      totals={checkoutTotals(lines, null, tax, 0, [])}
      tax={tax}
      payments={[]}
      hasCustomer={false}
      lineCount={lines.length}
      submitting={submitting}
      receiptFormat="thermal-80"
      money={(amount) => amount.toFixed(2)}
      onReceiptFormat={() => undefined}
      onCoupon={null}
      couponCode={null}
      onClearCoupon={() => undefined}
      couponPreview={null}
      onDiscount={() => undefined}
      lineDiscounted={lines.some((each) => (each.discountAmount ?? 0) > 0)}
      onRemoveDiscounts={() => {
        setLines(removeAllDiscounts)
      }}
      onPayment={() => undefined}
      offeredPayments={offeredPaymentTypes(config)}
      onRemovePayment={() => undefined}
      onComplete={() => undefined}
    />
  )
}

const removeButton = () => screen.queryByRole('button', { name: 'Remove all discounts' })

describe('the checkout’s "Remove all discounts"', () => {
  it('sets every line’s discount to 0 and the total back to the full price', () => {
    render(<Checkout start={[line('rice', 30, 2, { discountAmount: 6 }), line('oil', 40, 1, { discountAmount: 4 }), line('salt', 10, 1)]} />)
    expect(screen.getByTestId('checkout-total').textContent).toBe('100.00')
    const button = removeButton()
    expect(button?.getAttribute('title')).toBe('Remove all discounts')
    if (button) fireEvent.click(button)
    expect(screen.getByTestId('checkout-total').textContent).toBe('110.00')
    expect(removeButton()).toBeNull()
    expect(screen.getByRole('button', { name: '% Discount' }).hasAttribute('disabled')).toBe(false)
  })

  it.each([
    { what: 'no line discount, only quantity-level savings', start: [line('rice', 30, 2, { effectivePrice: 25, bulkPurchaseSavings: 10 })], submitting: false },
    { what: 'a sale being submitted', start: [line('rice', 30, 2, { discountAmount: 6 })], submitting: true },
  ])('is not offered with $what', ({ start, submitting }) => {
    render(<Checkout start={start} submitting={submitting} />)
    expect(removeButton()).toBeNull()
  })
})

describe('the checkout’s payment buttons', () => {
  const offered = () => screen.getAllByRole('button', { name: /^(Cash|Card|Bank|Credit)$/ }).map((button) => button.textContent)
  it.each([
    { modes: undefined, shown: ['Cash', 'Card', 'Bank', 'Credit'] },
    { modes: '1,3', shown: ['Cash', 'Bank', 'Credit'] },
    { modes: '2', shown: ['Card', 'Credit'] },
  ])('offer only the modes the outlet takes ($modes)', ({ modes, shown }) => {
    render(<Checkout start={[line('rice', 30, 1)]} config={{ salesPaymentModes: modes }} />)
    expect(offered()).toEqual(shown)
  })
})

describe('the checkout’s receipt formats', () => {
  it('carry the names the reprint uses', () => {
    render(<Checkout start={[line('rice', 30, 1)]} />)
    expect(screen.getAllByRole('radio').map((radio) => radio.closest('label')?.querySelector('strong')?.textContent)).toEqual(['Thermal 58mm', 'Thermal 80mm', 'A4'])
  })
})
