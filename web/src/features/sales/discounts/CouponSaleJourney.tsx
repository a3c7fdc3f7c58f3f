import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { ApprovalActionType, ApprovalDialog, type ApprovalResult } from '../../../shared/approvals/index.ts'
import { buildSalesRequest } from '../salesRequests.ts'
import { submitSale } from '../submitSale.ts'
import { CouponDialog } from './CouponDialog.tsx'
import type { ValidatedCoupon } from './discountService.ts'

const CartTotal = 1000
const money = (amount: number): string => `₦${amount.toFixed(2)}`

// The journey build's stand-in for the checkout: a cart of one line, a
// coupon approved for a cashier without the discount role, and the sale sent online.
export function CouponSaleScreen() {
  const [choosing, setChoosing] = useState(false)
  const [coupon, setCoupon] = useState<ValidatedCoupon | null>(null)
  const [approval, setApproval] = useState<ApprovalResult | null>(null)
  const [outcome, setOutcome] = useState('')
  const sell = async (): Promise<void> => {
    if (!coupon || !approval) return
    const request = buildSalesRequest(
      {
        items: [{ id: 2, itemId: 2, type: 0, quantity: 1, price: CartTotal, name: 'Basmati Rice 5kg' }],
        payments: [{ type: 'Cash', amount: CartTotal - coupon.value, cash: CartTotal - coupon.value }],
        coupon: { couponIds: [coupon.couponId], authorizer: { id: approval.approvedById, username: approval.approvedByName } },
        uniqueReference: 'journey-coupon-sale',
      },
      { store: { id: 1, description: 'Main Store' }, device: { id: 'journey-till', pointOfSaleId: 11, description: 'Front till' } },
    )
    const result = await submitSale(request)
    setOutcome(`Sale ${result.receiptNo} completed with coupon ${coupon.code}`)
  }
  return (
    <main className="page">
      <h1>Checkout</h1>
      <p>Total {money(CartTotal)}</p>
      {coupon && <p>Coupon <bdi>{coupon.code}</bdi>: {money(coupon.value)} off</p>}
      <Button
        onClick={() => {
          setChoosing(true)
        }}
      >
        Coupon
      </Button>
      <Button variant="primary" disabled={!approval} onClick={() => void sell()}>
        Complete Sale
      </Button>
      {outcome !== '' && <p role="status">{outcome}</p>}
      <CouponDialog
        isOpen={choosing}
        sale={{ customerId: null, cartTotal: CartTotal, decimalPlaces: 2, formatMoney: money }}
        onApply={(found) => {
          setChoosing(false)
          setCoupon(found)
        }}
        onClose={() => {
          setChoosing(false)
        }}
      />
      <ApprovalDialog
        isOpen={coupon !== null && approval === null}
        actionType={ApprovalActionType.discount}
        payload={{ couponCode: coupon?.code, value: coupon?.value }}
        onApproved={setApproval}
        onRejected={() => {
          setCoupon(null)
        }}
        onClose={() => {
          setCoupon(null)
        }}
      />
    </main>
  )
}
