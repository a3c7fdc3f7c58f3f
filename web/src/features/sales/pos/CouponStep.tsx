import { useState } from 'react'
import { ApprovalActionType, ApprovalDialog, type ApprovalResult } from '../../../shared/approvals/index.ts'
import { CouponDialog, type ValidatedCoupon } from '../discounts/index.ts'

export interface AppliedCoupon {
  coupon: ValidatedCoupon
  approval: ApprovalResult | null
}

interface Props {
  customerId: string | number | null
  cartTotal: number
  decimalPlaces: number
  money: (amount: number) => string
  // Role 20 or an administrator: no approval needed.
  mayApply: boolean
  onApplied: (applied: AppliedCoupon) => void
  onClose: () => void
}

// The coupon dialog, then a supervisor's approval where the cashier may not give coupons.
export function CouponStep({ customerId, cartTotal, decimalPlaces, money, mayApply, onApplied, onClose }: Props) {
  const [waiting, setWaiting] = useState<ValidatedCoupon | null>(null)
  return (
    <>
      <CouponDialog
        isOpen={waiting === null}
        sale={{ customerId, cartTotal, decimalPlaces, formatMoney: money }}
        onApply={(coupon) => {
          if (mayApply) onApplied({ coupon, approval: null })
          else setWaiting(coupon)
        }}
        onClose={onClose}
      />
      {waiting !== null ? (
        <ApprovalDialog
          isOpen
          actionType={ApprovalActionType.discount}
          payload={{ couponCode: waiting.code, value: waiting.value }}
          onApproved={(approval) => {
            onApplied({ coupon: waiting, approval })
          }}
          onRejected={onClose}
          onClose={onClose}
        />
      ) : null}
    </>
  )
}
