import { describeError } from '../../../platform/api/describeError.ts'
import { ChangedText, NotSent } from '../../../shared/attemptKeys/index.ts'
import type { ReceiptData } from '../../../shared/printing/receipts/receiptData.ts'
import type { SaleDraft } from '../saleDraft.ts'
import { SubmissionFailedText, type SaleOutcome } from './saleRouting.ts'

// A sale on the write road: its key is the sale's `uniqueReference`, drawn for
// one sale as it is first sent. A sale without an answer keeps it for exactly
// that sale: the same sale goes again under it, to the service or to the
// device's queue, and a changed one only after "Start again".

export const SaleKind = 'sale'
export const RetryKeyUnsavedText = 'The sale retry key could not be saved. Reload the page and try again before submitting this sale.'
export const CartChangedText = `The cart changed after a sale that got no answer. ${ChangedText}`

// What the key belongs to: the sale as the service records it, and what the
// till keeps of it to hand it to the device's queue and show it completed.
export interface SaleBody {
  sale: Omit<SaleDraft, 'uniqueReference'>
  // What the device's queue shows of it.
  display: Record<string, unknown>
  // The till's receipt of it, but for its place and time.
  receipt: Pick<ReceiptData, 'customer' | 'items' | 'payments' | 'totals'>
  customer: { id: number | string; name: string; emailAddress?: string } | null
  total: number
  // Linked to its journal once it is taken.
  approvalSessions: (string | null)[]
}

// The sale went out and no answer said whether the service recorded it. The
// reason, where there is one, is why the device did not keep it instead.
export class SaleUnanswered extends Error {
  readonly isOutcomeUnknown = true

  constructor(readonly reason: string | null) {
    super(reason ?? 'The sale got no answer.')
  }
}

// The engine's own failures (a fault of the page, a storage that refused)
// carry words no cashier can act on.
const engineFailure = (error: unknown): boolean =>
  error instanceof TypeError ||
  error instanceof RangeError ||
  error instanceof ReferenceError ||
  error instanceof SyntaxError ||
  (typeof DOMException !== 'undefined' && error instanceof DOMException)

export function saleFailureText(error: unknown): string {
  return `Sale failed: ${engineFailure(error) ? SubmissionFailedText : describeError(error, SubmissionFailedText)}`
}

// A sale the route refused, as the write road reads it: the service's own
// refusal ends the key; a sale that went out (`sent`) without an answer keeps
// it; the till's own refusal before anything went out changes nothing.
export function refusalOf(refusal: Extract<SaleOutcome, { kind: 'refused' }>, sent: boolean): Error {
  if (refusal.answered === true) return new Error(refusal.message)
  if (refusal.unconfirmed === true) return new SaleUnanswered(null)
  return sent ? new SaleUnanswered(refusal.message) : new NotSent(refusal.message)
}

// A failure thrown on the sale's way (the route answers for the service's own
// replies, so this is the till's), read the same way.
export function failureOf(error: unknown, sent: boolean): Error {
  const text = saleFailureText(error)
  return sent ? new SaleUnanswered(text) : new NotSent(text)
}
