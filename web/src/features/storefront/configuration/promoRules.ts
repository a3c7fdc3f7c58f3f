import type { BrisklaneConfig } from './configDocument.ts'

export const PromoCodeLength = 32

export interface PromoForm {
  promoEnabled: boolean
  promoCode: string
  promoDiscountType: 0 | 1
  promoPercentage: string
  promoFixedAmount: string
  promoMinimumOrderAmount: string
  promoAudience: 0 | 1
}

export const promoFormOf = (document: BrisklaneConfig): PromoForm => ({
  promoEnabled: document.promoEnabled,
  promoCode: document.promoCode ?? '',
  promoDiscountType: document.promoDiscountType,
  promoPercentage: String(document.promoPercentage),
  promoFixedAmount: String(document.promoFixedAmount),
  promoMinimumOrderAmount: String(document.promoMinimumOrderAmount),
  promoAudience: document.promoAudience,
})

const numberOf = (typed: string): number => {
  const value = Number(typed.trim() === '' ? 0 : typed)
  return Number.isFinite(value) ? value : Number.NaN
}

// The promo as saved, or the first reason it cannot be: the code in upper
// case, only the chosen kind of discount kept.
export function promoToSave(form: PromoForm): { problem: string } | { fields: Partial<BrisklaneConfig> } {
  const code = form.promoCode.trim().toUpperCase().slice(0, PromoCodeLength)
  const percentage = form.promoDiscountType === 0 ? numberOf(form.promoPercentage) : 0
  const fixed = form.promoDiscountType === 1 ? numberOf(form.promoFixedAmount) : 0
  const minimum = numberOf(form.promoMinimumOrderAmount)
  if (form.promoEnabled) {
    if (code === '') return { problem: 'Enter the promo code customers will apply.' }
    if (form.promoDiscountType === 0 && !(percentage > 0 && percentage <= 100)) return { problem: 'Promo percentage must be between 1 and 100.' }
    if (form.promoDiscountType === 1 && !(fixed > 0)) return { problem: 'Fixed promo amount must be greater than zero.' }
  }
  if (!(minimum >= 0)) return { problem: 'Minimum order amount cannot be negative.' }
  return {
    fields: {
      promoEnabled: form.promoEnabled,
      promoCode: code === '' ? null : code,
      promoDiscountType: form.promoDiscountType,
      promoPercentage: Number.isNaN(percentage) ? 0 : percentage,
      promoFixedAmount: Number.isNaN(fixed) ? 0 : fixed,
      promoMinimumOrderAmount: minimum,
      promoAudience: form.promoAudience,
    },
  }
}
