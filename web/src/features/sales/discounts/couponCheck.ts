import { toMinorUnits } from '../../../shared/money/index.ts'
import type { ValidatedCoupon } from './discountService.ts'

export const EmptyCodeText = 'Please enter a coupon code.'
export const NotFoundText = 'Coupon code not found or has already been redeemed.'
export const OtherCustomerText = 'This coupon does not belong to the selected customer. Cannot be applied.'
export const ValidationFailedText = 'Failed to validate coupon. Please try again.'
export const CodeMaxLength = 20

export interface CouponSale {
  // The sale's customer; null or id 0 is the cash customer.
  customerId: string | number | null
  cartTotal: number
  decimalPlaces: number
  formatMoney: (amount: number) => string
}

const isCashCustomer = (id: string | number | null): boolean => id === null || String(id) === '0' || String(id) === ''

export const exceedsTotalText = (value: string, total: string): string => `Coupon value (${value}) exceeds the cart total (${total}) and cannot be applied.`

// Why a validated coupon cannot go on this sale, or null when it can. A named
// customer's coupon goes only on that customer's sale; its value may not pass
// the total, both compared in the currency's minor units.
export function couponRefusal(coupon: ValidatedCoupon, sale: CouponSale): string | null {
  if (coupon.customerId !== null && (isCashCustomer(sale.customerId) || String(sale.customerId) !== String(coupon.customerId))) return OtherCustomerText
  if (toMinorUnits(coupon.value, sale.decimalPlaces) > toMinorUnits(sale.cartTotal, sale.decimalPlaces)) {
    return exceedsTotalText(sale.formatMoney(coupon.value), sale.formatMoney(sale.cartTotal))
  }
  return null
}

// What the code field keeps of what is typed.
export const couponCodeInput = (typed: string): string => typed.toUpperCase().slice(0, CodeMaxLength)
