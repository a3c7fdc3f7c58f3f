import { describe, expect, it } from 'vitest'
import {
  cartPricingKey,
  cartRecalledKey,
  dashboardDetailKey,
  hotelReservationSubmissionKey,
  idempotencyAttemptKey,
  idempotencyAttemptPlanKey,
  labelPrintSettingsKey,
  paymentAccountKey,
  pendingSalesKey,
  salesAgentsKey,
  scopeCompanionKey,
  scopedPrinterKey,
} from './storageKeys.ts'

// Data already on devices is found under these names; a change loses it.
describe('composed storage keys', () => {
  it.each([
    { key: scopedPrinterKey('printer_profiles', 3, 'acme', '4', 'dev-1'), expected: 'printer_profiles__v3__acme__4__dev-1' },
    { key: cartPricingKey('sales_cart_items'), expected: 'sales_cart_items_pricing' },
    { key: cartRecalledKey('proforma_cart_items'), expected: 'proforma_cart_items_recalled' },
    { key: scopeCompanionKey('quillmar-price-profile'), expected: 'quillmar-price-profile-scope' },
    { key: dashboardDetailKey('sales'), expected: 'dashboard_detail_sales' },
    { key: pendingSalesKey('acme'), expected: 'quillmar_pending_sales_acme' },
    { key: salesAgentsKey('acme:4'), expected: 'quillmar-sales-agents:acme:4' },
    { key: paymentAccountKey('acme', '4', 'card'), expected: 'quillmar-payment-account:acme:4:card' },
    { key: labelPrintSettingsKey('shelf'), expected: 'prnt_settings_shelf' },
    { key: idempotencyAttemptKey('acme', 'sale', 'sales_cart_items'), expected: 'quillmar:idempotency-attempt:acme:sale:sales_cart_items' },
    { key: idempotencyAttemptKey('acme', 'hotel-reservation', 'active-draft:7'), expected: 'quillmar:idempotency-attempt:acme:hotel-reservation:active-draft:7' },
    { key: idempotencyAttemptPlanKey('acme', 'purchase-post', '5e1d'), expected: 'quillmar:idempotency-attempt-plan:acme:purchase-post:5e1d' },
    { key: hotelReservationSubmissionKey('0f8f'), expected: 'quillmar:hotel-reservation-submission:0f8f' },
  ])('$expected', ({ key, expected }) => {
    expect(key).toBe(expected)
  })
})
