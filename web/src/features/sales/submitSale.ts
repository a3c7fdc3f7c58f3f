import { describeError } from '../../platform/api/describeError.ts'
import { endpoint } from '../../platform/api/endpoint.ts'
import { isWrongShapeReply } from '../../platform/api/readReply.ts'
import { TelemetryLogger } from '../../platform/telemetry/telemetryLogger.ts'
import { failureOf, refusalText } from '../../shared/serviceCalls/failureOf.ts'
import { SaleReply } from './readers.ts'
import type { SalesRequest } from './salesRequests.ts'

// Sends one sale. The caller keeps the sale's attempt key across retries, so a
// failure whose outcome is not known may be sent again under the same key and
// the service records it once.

export const SaleTimeoutMs = 30_000
export const SaleTimedOutText = 'The service did not answer the sale within 30 seconds. Please check your connection.'
const GatewayStatuses = [502, 503, 504]

export type SaleFailureKind = 'network' | 'rejected' | 'outcome-unknown'

export function outcomeUnknownText(status: number): string {
  const code = status > 0 ? ` (status ${String(status)})` : ''
  return `The service did not confirm this sale${code}. It may have been recorded: check the receipts before entering it again.`
}

export class SaleSubmissionError extends Error {
  override readonly name = 'SaleSubmissionError'
  // The request did not reach the service or no answer came back: the point of
  // sale may keep the sale offline under the same key.
  readonly isNetworkFailure: boolean
  // The service refused the sale: it is never kept offline.
  readonly isServerRejection: boolean
  // An answer came but says nothing of the sale's fate (a gateway failed, or
  // the reply could not be read).
  readonly isOutcomeUnknown: boolean

  constructor(
    message: string,
    readonly kind: SaleFailureKind,
    readonly statusCode: number,
    readonly timedOut = false,
  ) {
    super(message)
    this.isNetworkFailure = kind === 'network'
    this.isServerRejection = kind === 'rejected'
    this.isOutcomeUnknown = kind === 'outcome-unknown'
  }
}

// The service answered and refused the sale: only this ends a sale's key that went out.
export const refusedByService = (error: unknown): boolean => error instanceof SaleSubmissionError && error.isServerRejection

export interface SaleResult {
  success: true
  receiptNo: string
  journalId: number
  hasLoyalty: boolean
  pointsBalance: number
  pointsEarned: number
  pointsThreshold: number
  couponEarned: boolean
  earnedCouponCode: string | null
  earnedCouponValue: number
  creditBalance: number | null
  notifiedCoupons: unknown[]
  availableCoupons: unknown[]
  redeemedCoupons: unknown[]
}

function classified(error: unknown): SaleSubmissionError {
  // An answer that does not name the recorded sale: it may have been recorded.
  if (isWrongShapeReply(error)) return new SaleSubmissionError(outcomeUnknownText(0), 'outcome-unknown', 0)
  const { status, body, kind } = failureOf(error)
  if (kind === 'timeout') return new SaleSubmissionError(SaleTimedOutText, 'network', 0, true)
  if (kind === 'malformed') return new SaleSubmissionError(outcomeUnknownText(status), 'outcome-unknown', status)
  if (kind === 'network' || status === 0) return new SaleSubmissionError(describeError(error), 'network', 0)
  if (GatewayStatuses.includes(status)) return new SaleSubmissionError(outcomeUnknownText(status), 'outcome-unknown', status)
  // A success status whose body could not be read.
  if (status < 300 && body === null) return new SaleSubmissionError(outcomeUnknownText(status), 'outcome-unknown', status)
  return new SaleSubmissionError(refusalText(body) ?? `Sale submission failed: ${String(status)}`, 'rejected', status)
}

// A refusal does not restart set-up in the middle of a sale: the till keeps the sale and says why.
export const SaleEndpoint = endpoint({
  method: 'POST',
  safety: { key: 'uniqueReference' },
  path: '/sales',
  reply: SaleReply,
  label: 'Sale',
  access: 'stored-session',
  read: 'data-or-envelope',
  options: { timeoutMs: SaleTimeoutMs, restartSetup: false },
})

async function send(request: SalesRequest, operationId: string) {
  try {
    return await SaleEndpoint({ body: request, operationId })
  } catch (error) {
    throw classified(error)
  }
}

export async function submitSale(request: SalesRequest): Promise<SaleResult> {
  const operationId = TelemetryLogger.createOperationId('sale')
  const started = performance.now()
  const durationMs = (): number => Math.round(performance.now() - started)
  TelemetryLogger.info('sale.submit.started', 'Online sale submission started', {
    operationId,
    itemCount: request.items.length,
    paymentCount: request.payments.length,
    hasCoupon: request.coupon !== null,
    uniqueReference: request.uniqueReference,
  })
  let reply
  try {
    reply = await send(request, operationId)
  } catch (error) {
    const failure = error as SaleSubmissionError
    if (failure.isNetworkFailure) {
      TelemetryLogger.warning('sale.submit.network-failed', 'Online sale submission could not reach the server', {
        operationId,
        durationMs: durationMs(),
        error: failure.message,
        timedOut: failure.timedOut,
      })
    } else if (failure.isOutcomeUnknown) {
      TelemetryLogger.error('sale.submit.outcome-unknown', 'Online sale submission ended without a confirmed outcome', {
        operationId,
        durationMs: durationMs(),
        status: failure.statusCode,
      })
    } else {
      TelemetryLogger.error('sale.submit.rejected', 'Server rejected sale submission', { operationId, durationMs: durationMs(), status: failure.statusCode })
    }
    console.error('SalesService: Error submitting sale:', failure)
    throw failure
  }
  TelemetryLogger.info('sale.submit.completed', 'Online sale submission completed', {
    operationId,
    durationMs: durationMs(),
    receiptNo: reply.receiptNo,
    journalId: reply.journalId,
  })
  return { success: true, ...reply }
}
