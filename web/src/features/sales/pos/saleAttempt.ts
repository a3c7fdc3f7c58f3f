import { ChangedText, clearAttemptKey, drawAttempt, heldAttempt, sameBody, type BodyAttempt } from '../../../shared/attemptKeys/index.ts'
import type { SaleParts } from './saleDraftOf.ts'

// A sale's attempt key: the sale's `uniqueReference`, drawn for one cart as it
// is sent. A sale without an answer keeps it for exactly that cart: the same
// cart goes again under it, a changed one only after "Start again".

const SaleKind = 'sale'
export const RetryKeyUnsavedText = 'The sale retry key could not be saved. Reload the page and try again before submitting this sale.'
export const CartChangedText = `The cart changed after a sale that got no answer. ${ChangedText}`

// What makes a sale this sale: its lines, its customer and its payments.
export type SaleBody = Pick<SaleParts, 'lines' | 'customer' | 'payments'>

// `held`: the attempt went out before without an answer.
export type SaleAttempt = { ok: true; attempt: BodyAttempt<SaleBody>; held: boolean } | { ok: false; message: string; changed?: true }

export function takeSaleAttempt(cartKey: string, body: SaleBody): SaleAttempt {
  const held = heldAttempt<SaleBody>(SaleKind, cartKey)
  if (held !== null) return sameBody(held.body, body) ? { ok: true, attempt: held, held: true } : { ok: false, message: CartChangedText, changed: true }
  const attempt = drawAttempt(SaleKind, cartKey, body)
  if (attempt.key.ensurePersisted()) return { ok: true, attempt, held: false }
  attempt.end()
  return { ok: false, message: RetryKeyUnsavedText }
}

// "Start again", or the cart became empty with no sale in flight.
export function dropSaleAttempt(cartKey: string): void {
  clearAttemptKey(SaleKind, cartKey)
}
