import { z } from 'zod'
import { record } from '../../../platform/api/memberNames.ts'

// The storefront's configuration as one document, every member read with its
// default so a member the service leaves out is shown (and saved) as the
// storefront would treat it.

const flag = (fallback: boolean) => z.boolean().catch(fallback)
const text = (fallback: string) => z.string().catch(fallback)
const nullableText = z.string().nullable().catch(null).optional().transform((value) => value ?? null)
const amount = z.coerce.number().catch(0)
const choice = <T extends string>(values: readonly [T, ...T[]], fallback: T) => z.enum(values).catch(fallback)
// 0 or 1, also read from the older texts.
const oneOf = (oneText: string) => z.unknown().optional().transform((value) => (value === 1 || value === '1' || value === oneText ? 1 : 0))

const FulfilmentPreference = z.object({ outletId: z.coerce.number(), storeIds: z.array(z.coerce.number()).catch([]) })
export type FulfilmentPreference = z.output<typeof FulfilmentPreference>

export const BrisklaneConfig = record({
  httpsEnabled: flag(true),
  requireRegistration: flag(false),
  disableAccountCreation: flag(false),
  hideProductStock: flag(false),
  allowOverselling: flag(true),
  hideOutOfStock: flag(true),
  // Not offered yet: always sent off.
  enableProductReviews: z.unknown().optional().transform(() => false),
  showProductGroups: flag(true),
  enableEmailVerification: flag(false),
  allowGuestCheckout: flag(true),
  outletSelectionMode: choice(['all', 'required'], 'all'),
  logoUrl: nullableText,
  primaryColor: text('#005daa'),
  secondaryColor: text('#4d6077'),
  paymentMethod: choice(['bank', 'thirdparty'], 'bank'),
  onlinePaymentProvider: choice(['paystack', 'squad', 'stripe'], 'paystack'),
  allowBankTransfer: flag(true),
  allowDebitCredit: flag(false),
  allowCreditPayments: flag(false),
  allowPaymentOnDelivery: flag(false),
  bankAccountName: nullableText,
  bankAccountNumber: nullableText,
  bankName: nullableText,
  onlinePaymentFulfillment: choice(['auto', 'manual'], 'auto'),
  fulfillmentPreferences: z.array(FulfilmentPreference).catch([]),
  menuFiltersJson: nullableText,
  sortOptionsJson: nullableText,
  defaultProductView: choice(['grid', 'list'], 'grid'),
  skipHomepage: flag(false),
  showBanner: flag(true),
  tagline: nullableText,
  bannerTitle: nullableText,
  bannerSubtitle: nullableText,
  bannerButtonText: nullableText,
  bannerImageUrl: nullableText,
  promoEnabled: flag(false),
  promoCode: nullableText,
  promoDiscountType: oneOf('fixed'),
  promoPercentage: amount,
  promoFixedAmount: amount,
  promoMinimumOrderAmount: amount,
  promoAudience: oneOf('new_customers'),
  pricingMode: choice(['minimum', 'maximum', 'average'], 'minimum'),
  priceDisplayMode: choice(['everyone', 'members', 'hidden'], 'everyone'),
  primaryPriceProfile: choice(['Retail Price', 'Wholesale Price', 'VIP Price'], 'Retail Price'),
  secondaryPriceProfile: choice(['Retail Price', 'Wholesale Price', 'VIP Price'], 'Retail Price'),
  secondaryPricingEnabled: flag(false),
  address: nullableText,
  contactEmail: nullableText,
  website: nullableText,
  phone: nullableText,
  whatsAppPhone: nullableText,
  twitter: nullableText,
  facebook: nullableText,
  instagram: nullableText,
  privacyPolicy: nullableText,
  termsOfService: nullableText,
  emailNotificationsEnabled: flag(true),
  smsNotificationsEnabled: flag(false),
  pushNotificationsEnabled: flag(true),
  quietHoursFrom: text('22:00'),
  quietHoursTo: text('07:00'),
  quietWeekend: flag(false),
  digestFrequency: choice(['realtime', 'hourly', 'daily'], 'hourly'),
})
export type BrisklaneConfig = z.output<typeof BrisklaneConfig>

export const defaultConfig = (): BrisklaneConfig => BrisklaneConfig.parse({})

// A tab's fields merged into the document that loaded; the whole document is
// what the service receives, so every other tab's settings go back unchanged.
export const withFields = (document: BrisklaneConfig, fields: Partial<BrisklaneConfig>): BrisklaneConfig => ({ ...document, ...fields, enableProductReviews: false })

// A typed text, null when blank.
export const orNull = (value: string | null | undefined): string | null => {
  const trimmed = (value ?? '').trim()
  return trimmed === '' ? null : trimmed
}
