import { useQueryClient } from '@tanstack/react-query'
import { useRef } from 'react'
import { ApiError } from '../../../platform/api/apiError.ts'
import type { User } from '../../../platform/auth/authReaders.ts'
import { sameBody, useWrite } from '../../../shared/attemptKeys/index.ts'
import { HotelService, HotelWrites } from '../hotelService.ts'
import { hotelKeys } from '../queryKeys.ts'
import { NoReceiptText, type ReservationRequest } from './frontDeskReaders.ts'
import { draftScope, forgetRequest, heldIdentity, keepForRecovery, reservationIdentity, ReservationKind, savedRequest, UnreadableText } from './savedRequest.ts'

// The reservation goes out once: under the unique reference drawn for its
// request, kept with the request for a reload, and resent exactly as it was
// until a receipt confirms it.

export const NotConfirmedText = 'Reservation was not confirmed. Retry this submission to check its result before starting another reservation.'
const AuthorizationProblem = 'Hotel.PaymentAuthorization'

export type Receipt = Awaited<ReturnType<typeof HotelService.createReservation>>

// The service wants an authoriser to approve the payment.
export function needsAuthorization(error: unknown): boolean {
  if (!(error instanceof ApiError)) return false
  return error.errorCode === AuthorizationProblem || JSON.stringify(error.problemDetails).includes(AuthorizationProblem)
}

export type Recovery = { kind: 'none' } | { kind: 'retry' } | { kind: 'unreadable' }

export function useReservationWrite(user: User | null) {
  const scope = draftScope(user)
  const client = useQueryClient()
  // Held for this page only: never in the request, storage or logs.
  const authorization = useRef<{ username: string; password: string } | null>(null)
  const lastFailure = useRef<unknown>(null)
  const lastReference = useRef<string | null>(null)
  const write = useWrite<ReservationRequest, Receipt>({
    endpoint: HotelWrites.reserve,
    kind: ReservationKind,
    scope,
    send: async (body, signal) => {
      const request = { ...body, uniqueReference: reservationIdentity(scope) }
      lastReference.current = request.uniqueReference
      keepForRecovery(scope, request)
      const credentials = authorization.current
      try {
        return await (credentials === null ? HotelService.createReservation(request, signal) : HotelService.createAuthorizedReservation(request, credentials, signal))
      } catch (error) {
        lastFailure.current = error
        throw error
      }
    },
    reload: () => client.invalidateQueries({ queryKey: hotelKeys.lists() }),
  })

  // What an opened reservation form must offer first.
  const recovery = (): Recovery => {
    // A request on its way is waited for, not recovered.
    if (write.busy) return { kind: 'none' }
    const held = heldIdentity(scope)
    // Nothing is held, or nothing is out: the form is offered, and what it
    // confirms goes under the identity still held.
    if (held === null || write.phase === 'open') return { kind: 'none' }
    const saved = savedRequest(held)
    if (write.phase === 'unconfirmed' && saved.kind === 'readable' && write.body !== null && sameBody(saved.request, { ...write.body, uniqueReference: held })) return { kind: 'retry' }
    return { kind: 'unreadable' }
  }

  return {
    write,
    recovery,
    unreadableText: UnreadableText,
    // The text for a send that was not confirmed.
    notConfirmedText: (): string => (lastFailure.current instanceof Error && lastFailure.current.message === NoReceiptText ? NoReceiptText : NotConfirmedText),
    authorize: (credentials: { username: string; password: string } | null) => {
      authorization.current = credentials
    },
    // The attempt is over; false when session storage would not let it go.
    // The request this page sent comes first: an answer may have ended its key
    // after this render, and reading the key then would draw a new one.
    forget: (): boolean => forgetRequest(scope, lastReference.current ?? heldIdentity(scope)),
  }
}

export type ReservationWrite = ReturnType<typeof useReservationWrite>
