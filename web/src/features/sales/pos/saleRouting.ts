import { isUnconfirmed } from '../../../shared/attemptKeys/index.ts'
import { refusedByService, type SaleResult } from '../submitSale.ts'
import type { CouponRefusal } from './couponSale.ts'
import type { OfflineLabel } from './offlineValidation.ts'

// Where a completed sale goes: the service, the device's queue, or nowhere
// with the reason.

export type SaleRoute = 'coupon' | 'async' | 'online' | 'offline' | 'unavailable'

export interface RoutingFacts {
  hasCoupon: boolean
  asyncSales: boolean
  online: boolean
  offlineCaptureAllowed: boolean
}

export function chooseRoute({ hasCoupon, asyncSales, online, offlineCaptureAllowed }: RoutingFacts): SaleRoute {
  if (hasCoupon) return 'coupon'
  if (asyncSales && (online || offlineCaptureAllowed)) return 'async'
  if (online) return 'online'
  if (offlineCaptureAllowed) return 'offline'
  return 'unavailable'
}

// Offline sales mode 2 always keeps sales on the device; 1, the default, only in the installed program.
export function offlineCaptureAllowed(offlineSalesMode: unknown, nativeShell: boolean): boolean {
  const mode = offlineSalesMode === undefined || offlineSalesMode === null ? 1 : Number(offlineSalesMode)
  return mode === 2 || (mode === 1 && nativeShell)
}

export type CompletionSource = 'backend-confirmed' | 'local-queue-confirmed-async' | 'local-queue-confirmed-offline'

export type SaleOutcome =
  | { kind: 'committed'; result: SaleResult; source: 'backend-confirmed' }
  | { kind: 'queued'; offlineReceiptNo: string; recoveryWarning: string | null; source: 'local-queue-confirmed-async' | 'local-queue-confirmed-offline' }
  // Unconfirmed: no answer said whether the service recorded the sale.
  // Answered: the service itself refused it; any other refusal is the till's own.
  | { kind: 'refused'; message: string; unconfirmed?: true; answered?: true }

export interface Queued {
  offlineReceiptNo: string
  recoveryWarning: string | null
}

export interface RoutingPorts<Request> {
  submit: (request: Request) => Promise<SaleResult>
  // The coupon step: online only, never kept offline.
  submitCoupon: (request: Request, online: boolean) => Promise<SaleResult | CouponRefusal>
  offlineRefusal: (label: OfflineLabel) => Promise<string | null>
  // Sets the capture time from the trusted clock and keeps the sale.
  queue: (request: Request) => Promise<Queued>
  syncInBackground: () => void
}

export const OfflineRefusedText = 'You are offline. Sales cannot be processed without an internet connection.'
export const SubmissionFailedText = 'Sale submission failed. Please check your connection and try again.'

const isNetworkFailure = (error: unknown): boolean => (error as { isNetworkFailure?: unknown } | null)?.isNetworkFailure === true
const messageOf = (error: unknown): string => (error instanceof Error && error.message !== '' ? error.message : SubmissionFailedText)

async function queued<Request>(
  request: Request,
  label: OfflineLabel,
  ports: RoutingPorts<Request>,
  source: 'local-queue-confirmed-async' | 'local-queue-confirmed-offline',
): Promise<SaleOutcome> {
  const refusal = await ports.offlineRefusal(label)
  if (refusal !== null) return { kind: 'refused', message: refusal }
  const kept = await ports.queue(request)
  return { kind: 'queued', ...kept, source }
}

export async function routeSale<Request>(request: Request, facts: RoutingFacts, ports: RoutingPorts<Request>): Promise<SaleOutcome> {
  switch (chooseRoute(facts)) {
    case 'coupon': {
      const reply = await ports.submitCoupon(request, facts.online)
      if (!('refused' in reply)) return { kind: 'committed', result: reply, source: 'backend-confirmed' }
      const { refused, ...how } = reply
      return { kind: 'refused', message: refused, ...how }
    }
    case 'async': {
      const outcome = await queued(request, 'Async', ports, 'local-queue-confirmed-async')
      if (outcome.kind === 'queued' && facts.online) ports.syncInBackground()
      return outcome
    }
    case 'online':
      try {
        return { kind: 'committed', result: await ports.submit(request), source: 'backend-confirmed' }
      } catch (error) {
        if (!isNetworkFailure(error) || !facts.offlineCaptureAllowed) {
          if (isUnconfirmed(error)) return { kind: 'refused', message: messageOf(error), unconfirmed: true }
          return refusedByService(error) ? { kind: 'refused', message: messageOf(error), answered: true } : { kind: 'refused', message: messageOf(error) }
        }
        console.warn('SalesTerminal: Network failure while online — queueing offline:', error)
        return queued(request, 'Offline', ports, 'local-queue-confirmed-offline')
      }
    case 'offline':
      return queued(request, 'Offline', ports, 'local-queue-confirmed-offline')
    case 'unavailable':
      return { kind: 'refused', message: OfflineRefusedText }
  }
}
