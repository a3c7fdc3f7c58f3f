import { CouponSaleScreen } from './CouponSaleJourney.tsx'

export const discountJourneyScreens = { 'coupon-sale': () => <CouponSaleScreen /> }
