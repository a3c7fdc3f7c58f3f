// Coupons and automatic discounts for the sale.
//
// Coupons:
// - `<CouponDialog isOpen sale={{ customerId, cartTotal, decimalPlaces, formatMoney }}
//     onApply={(coupon) => …} onClose={…} />`: "Enter Coupon Code"; validates online and
//   hands on only a coupon that fits the sale. Without role 20 ask for an approval
//   (type 0, payload {couponCode, value}) before counting it; a coupon sale goes online only.
// - `couponRefusal(coupon, sale)`: the refusal text or null (another customer's
//   coupon; a value above the total in minor units). `DiscountService.validateCoupon(code)`:
//   the coupon or null.
// Automatic discount:
// - `checkoutAutomaticDiscount(items, { online, offlineWindowMinutes, decimalPlaces })`:
//   the quote to attach to the sale as `automaticDiscount`; online from the service,
//   offline from the cached rule at the trusted time; null offline without a usable rule.
//   Items: {price (effective unit price), quantity, percentDiscount (of the gross)}.
// - `evaluateAutomaticDiscount(items, rule, decimalPlaces)`: the offline evaluation alone.
// - `useAutomaticDiscountRuleRefresh(offlineAllowed)`: the till takes the rule while online.
// - `DiscountService`: the quote, the rule refresh and cache, and the preset calls.
// Tests: `discountRoutes` over `discountData()` (coupons SAVE100, LOYAL7 for customer 7,
// BIG5000; a whole-cart 10 % rule above 5,000).
export {
  DiscountMode,
  DiscountModeNames,
  DiscountType,
  DiscountTypeNames,
  evaluateAutomaticDiscount,
  type AutomaticDiscountQuote,
  type AutomaticDiscountRule,
  type QuoteItem,
  type QuoteLine,
} from './automaticDiscount.ts'
export { checkoutAutomaticDiscount, type CheckoutDiscountOptions } from './checkoutDiscount.ts'
export { CouponDialog, type CouponDialogProps } from './CouponDialog.tsx'
export { couponRefusal, type CouponSale } from './couponCheck.ts'
export { DiscountService, type AutomaticDiscountPreset, type ValidatedCoupon } from './discountService.ts'
export { AutomaticDiscountRuleCache } from './ruleCache.ts'
export { useAutomaticDiscountRuleRefresh } from './useRuleRefresh.ts'
