import { BusinessContext } from '../../../platform/api/requestIdentity.ts'
import type { User } from '../../../platform/auth/authReaders.ts'
import { hotelReservationSubmissionKey, idempotencyAttemptKey } from '../../../platform/storage/storageKeys.ts'
import { clearAttemptKey, takeAttemptKey, UnresolvedTenant } from '../../../shared/attemptKeys/index.ts'
import { unitsOfAmount } from './exactMoney.ts'
import type { ReservationRequest } from './frontDeskReaders.ts'

// The reservation request as it was sent, kept in session storage under its
// unique reference until a receipt confirms it, so that a reload can resend
// exactly it. The authoriser's credentials are never part of it.

export const ReservationKind = 'hotel-reservation'
// The reservation's own identity, its `uniqueReference`: it outlives a refusal,
// so whatever is confirmed next for this reservation the service knows as it.
const IdentityKind = 'hotel-reservation-identity'

// The identity of the reservation being made, drawn at its first send.
export const reservationIdentity = (scope: string): string => takeAttemptKey(IdentityKind, scope).uniqueReference

export const IdentityText = 'Unable to save this request identity for safe recovery. Enable session storage before confirming the reservation. No request was sent.'
export const RequestText = 'Unable to save this request for safe recovery. Enable session storage before confirming the reservation. No request was sent.'
export const UnreadableText =
  'The saved request cannot be read safely. Restore session storage access or check the reservation receipt before explicitly restarting. No new request will be sent.'
export const ClearText = 'Unable to clear the saved request. Restore session storage access before restarting.'

const present = (value: unknown): string | null =>
  typeof value === 'string' && value !== '' ? value : typeof value === 'number' && Number.isFinite(value) ? String(value) : null

// One open reservation per signed-in user of a tenant.
export function draftScope(user: User | null): string {
  return `active-draft:${present(user?.id) ?? present(user?.userId) ?? present(user?.username) ?? 'signed-user'}`
}

function session(): Storage | null {
  try {
    return sessionStorage
  } catch {
    return null
  }
}

// A request that was refused before it was sent: nothing reached the service.
export class NotSent extends Error {}

// The identity is kept where a reload finds it, and the request beside it, before the send.
export function keepForRecovery(scope: string, request: ReservationRequest & { uniqueReference: string }): void {
  const identity = takeAttemptKey(IdentityKind, scope)
  if (identity.uniqueReference !== request.uniqueReference || !identity.ensurePersisted()) throw new NotSent(IdentityText)
  const text = JSON.stringify(request)
  const key = hotelReservationSubmissionKey(request.uniqueReference)
  try {
    const storage = session()
    storage?.setItem(key, text)
    if (storage?.getItem(key) !== text) throw new NotSent(RequestText)
  } catch {
    throw new NotSent(RequestText)
  }
}

// The identity an earlier page left behind, if any.
export function heldIdentity(scope: string): string | null {
  try {
    return session()?.getItem(idempotencyAttemptKey(BusinessContext.getCurrentTenant() ?? UnresolvedTenant, IdentityKind, scope)) ?? null
  } catch {
    return null
  }
}

export type SavedRequest = { kind: 'none' } | { kind: 'readable'; request: ReservationRequest & { uniqueReference: string } } | { kind: 'unreadable' }

function readable(value: unknown, reference: string): value is ReservationRequest & { uniqueReference: string } {
  if (typeof value !== 'object' || value === null) return false
  const request = value as Partial<ReservationRequest>
  return (
    request.uniqueReference === reference &&
    Array.isArray(request.roomIds) &&
    Array.isArray(request.payments) &&
    typeof request.checkInDate === 'string' &&
    request.checkInDate !== '' &&
    unitsOfAmount(request.expectedTotal) !== null
  )
}

export function savedRequest(reference: string): SavedRequest {
  let text: string | null
  try {
    text = session()?.getItem(hotelReservationSubmissionKey(reference)) ?? null
  } catch {
    return { kind: 'unreadable' }
  }
  if (text === null) return { kind: 'none' }
  try {
    const value: unknown = JSON.parse(text)
    return readable(value, reference) ? { kind: 'readable', request: value } : { kind: 'unreadable' }
  } catch {
    return { kind: 'unreadable' }
  }
}

// The attempt is over: the request and its identity are forgotten. False when storage refused.
export function forgetRequest(scope: string, reference: string | null): boolean {
  try {
    if (reference !== null) session()?.removeItem(hotelReservationSubmissionKey(reference))
    clearAttemptKey(ReservationKind, scope)
    clearAttemptKey(IdentityKind, scope)
    return reference === null || session()?.getItem(hotelReservationSubmissionKey(reference)) == null
  } catch {
    return false
  }
}
