import { clearAttemptKey, takeAttemptKey, type AttemptKey } from '../../../shared/attemptKeys/index.ts'

// A sale's attempt key: one per cart, the sale's `uniqueReference`, the same
// on every retry until the sale completes or the cart is emptied.

const SaleKind = 'sale'
export const RetryKeyUnsavedText = 'The sale retry key could not be saved. Reload the page and try again before submitting this sale.'

export type SaleAttempt = { ok: true; key: AttemptKey } | { ok: false; message: string }

export function takeSaleAttempt(cartKey: string): SaleAttempt {
  const key = takeAttemptKey(SaleKind, cartKey)
  return key.ensurePersisted() ? { ok: true, key } : { ok: false, message: RetryKeyUnsavedText }
}

// The cart became empty with no sale in flight.
export function dropSaleAttempt(cartKey: string): void {
  clearAttemptKey(SaleKind, cartKey)
}
