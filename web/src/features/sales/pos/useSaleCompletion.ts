import { useCallback, useEffect, useMemo, useRef, useState } from 'react'
import { showToast } from '../../../kit/toastStore.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { TelemetryLogger } from '../../../platform/telemetry/telemetryLogger.ts'
import { ConnectionMonitor } from '../../../platform/connection/connectionMonitor.ts'
import { receiptAction } from '../../../shared/printing/receipts/receiptFormat.ts'
import type { ReceiptData } from '../../../shared/printing/receipts/receiptData.ts'
import { useWrite, type Write, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { linkApprovals } from '../../../shared/approvals/index.ts'
import { SaleEndpoint } from '../submitSale.ts'
import { committedReceipt, printCompletedReceipt, receiptNotLoadedText, type PrintState } from './afterSale.ts'
import type { SaleCustomer } from './checkoutLine.ts'
import type { CheckoutTotals } from './checkoutTotals.ts'
import { completionRefusal, type CompletionFacts } from './completionChecks.ts'
import { afterSale, type LiveUpdates, type PendingCouponStore } from './postSale.ts'
import { CartChangedText, failureOf, RetryKeyUnsavedText, SaleKind, SaleUnanswered, type SaleBody } from './saleAttempt.ts'
import { saleBodyOf, type SaleParts } from './saleDraftOf.ts'
import { queuedSaleLoyalty } from './saleLoyalty.ts'
import { completeSale, type CompletedSale } from './saleFlow.ts'
import { placeOfSale, storedPlaceOnce } from './tillPlace.ts'

export interface Completion extends CompletedSale {
  customer: SaleBody['customer']
  total: number
  print: PrintState
}

export interface CompletionRequest {
  facts: Omit<CompletionFacts, 'completed'>
  parts: Omit<SaleParts, 'notifiedCouponIds'>
  // The approval sessions the sale rests on, linked to its journal once it is taken.
  approvalSessions: readonly (string | null | undefined)[]
  totals: CheckoutTotals
  money: (amount: number) => string
}

export interface Till {
  cartKey: string
  config: Record<string, unknown>
  receiptFormat: string
  pendingCoupons?: PendingCouponStore | null
  live?: LiveUpdates | null
}

export type CompletionAnswer = { ok: true } | { ok: false; message: string | null }

export interface SaleCompletionApi {
  submitting: boolean
  // The sale's write: locked under its key after no answer, for the notice.
  write: Write<SaleBody, CompletedSale>
  completion: Completion | null
  // Answers once the sale is recorded; its committed receipt is read and printed after.
  complete: (request: CompletionRequest) => Promise<CompletionAnswer>
  // Sends exactly the locked sale again under its key.
  retry: () => Promise<CompletionAnswer>
  // "New Sale": the sale was confirmed and its dialog is closed.
  close: () => void
}

const nextTurn = (work: () => void): void => {
  setTimeout(work, 0)
}

async function pendingCouponIds(coupons: PendingCouponStore | null, customer: SaleCustomer | null): Promise<number[]> {
  if (coupons === null || customer === null) return []
  try {
    return (await coupons.forCustomer(customer.id)).map((coupon) => coupon.couponId)
  } catch (error) {
    console.error('Pending coupons could not be read for the sale:', error)
    return []
  }
}

// Completing a sale once over the write road: the checks, the routed send
// under the sale's key, the receipt and its printing; the dialog stays until
// "New Sale".
export function useSaleCompletion({ cartKey, config, receiptFormat, pendingCoupons = null, live = null }: Till): SaleCompletionApi {
  const [preparing, setPreparing] = useState(false)
  const [completion, setCompletion] = useState<Completion | null>(null)
  const busy = useRef(false)
  const till = useRef({ config, receiptFormat })
  useEffect(() => {
    till.current = { config, receiptFormat }
  })

  // The place of sale is read as the till opens, not while a sale waits.
  const storedPlace = useMemo(() => storedPlaceOnce(), [])
  useEffect(() => {
    void storedPlace()
  }, [storedPlace])

  // Why a sale that went out without an answer was not kept on the device.
  const unansweredReason = useRef<string | null>(null)
  const write = useWrite<SaleBody, CompletedSale>({
    endpoint: SaleEndpoint,
    kind: SaleKind,
    scope: cartKey,
    keyLost: RetryKeyUnsavedText,
    // The route keeps its own time-outs: a sale with no answer may still be
    // handed to the device's queue, and that hand-off is waited for.
    timeoutMs: null,
    send: async (body) => {
      unansweredReason.current = null
      const current = till.current.config
      let receiptDraft
      let device
      try {
        const stored = await storedPlace()
        device = stored.device
        receiptDraft = { ...placeOfSale(current, stored), timestamp: new Date().toISOString(), ...body.receipt }
      } catch (error) {
        throw failureOf(error, false)
      }
      try {
        return await completeSale({ ...body.sale, uniqueReference: body.uniqueReference ?? null }, body.display, { config: current, device, receiptDraft })
      } catch (error) {
        if (error instanceof SaleUnanswered) unansweredReason.current = error.reason
        throw error
      }
    },
  })

  const printNow = useCallback((receipt: ReceiptData, format: string) => {
    setCompletion((current) => (current?.receipt === receipt ? { ...current, print: { kind: 'printing' } } : current))
    void printCompletedReceipt(receipt, format).then((print) => {
      setCompletion((current) => (current?.receipt === receipt ? { ...current, print } : current))
    })
  }, [])

  // The service's own receipt of a committed sale, read after the dialog shows
  // and printed even when "New Sale" came first.
  const finishReceipt = useCallback(
    async (answer: CompletedSale, config: Record<string, unknown>, receiptFormat: string) => {
      let receipt = answer.receipt
      if (answer.receiptStatus === 'loading') {
        const read = await committedReceipt(answer.receipt, {})
        receipt = read.receipt
        setCompletion((current) => (current?.receipt === answer.receipt ? { ...current, receipt, receiptStatus: read.loaded ? 'loaded' : 'failed' } : current))
        if (!read.loaded) {
          setCompletion((current) => (current?.receipt === receipt ? { ...current, print: { kind: 'idle' } } : current))
          showToast(receiptNotLoadedText(receipt.receiptNo), 'warning')
          return
        }
      }
      if (receiptAction(config.defaultReceipt) !== 'print') return
      TelemetryLogger.info('sale.print.dispatch.ready', 'Completed sale is ready for receipt printing', {
        receiptNo: receipt.receiptNo,
        completionSource: answer.outcome.source,
        onlineAtCompletion: ConnectionMonitor.getStatus(),
        asyncSalesEnabled: config.enableAsyncMode === true,
        receiptFormat,
      })
      nextTurn(() => {
        printNow(receipt, receiptFormat)
      })
    },
    [printNow],
  )

  // What the cashier is told of one send, and what follows a taken sale.
  const settle = useCallback(
    (result: WriteResult<CompletedSale>, body: SaleBody): CompletionAnswer => {
      switch (result.kind) {
        case 'confirmed': {
          const answer = result.result
          const { config, receiptFormat } = till.current
          // A receipt that will print says so from the first frame, so nothing
          // in the dialog moves under the cashier's pointer when printing starts.
          const print: PrintState = receiptAction(config.defaultReceipt) === 'print' ? { kind: 'printing' } : { kind: 'idle' }
          setCompletion({ ...answer, customer: body.customer, total: body.total, print })
          // What follows the sale waits until the cashier has seen it complete.
          nextTurn(() => {
            const notifiedCouponIds = body.sale.couponNotification?.couponIds.map(Number) ?? []
            void afterSale({ outcome: answer.outcome, notifiedCouponIds, approvalSessions: body.approvalSessions }, { coupons: pendingCoupons, link: linkApprovals, live })
            void finishReceipt(answer, config, receiptFormat)
          })
          return { ok: true }
        }
        case 'refused':
          return { ok: false, message: describeError(result.error) }
        case 'unconfirmed':
          return { ok: false, message: null }
        case 'changed':
          return { ok: false, message: CartChangedText }
        case 'unanswered':
        case 'busy':
          return { ok: false, message: null }
      }
    },
    [finishReceipt, pendingCoupons, live],
  )

  // One press at a time; a sale without an answer that the device did not
  // keep says why beside the notice.
  const pressing = useCallback(
    async (send: () => Promise<{ result: WriteResult<CompletedSale>; body: SaleBody }>): Promise<CompletionAnswer> => {
      busy.current = true
      setPreparing(true)
      try {
        const { result, body } = await send()
        const reason = result.kind === 'unconfirmed' ? unansweredReason.current : null
        return reason === null ? settle(result, body) : { ok: false, message: reason }
      } finally {
        busy.current = false
        setPreparing(false)
      }
    },
    [settle],
  )

  const complete = useCallback<SaleCompletionApi['complete']>(
    async (request) => {
      const refusal = completionRefusal({ ...request.facts, completed: completion !== null || busy.current }, request.money)
      if (refusal !== null) return { ok: false, message: refusal.silent ? null : refusal.message }
      const locked = write.body
      return pressing(async () => {
        // A locked sale told the service of the pending coupons it was first sent with.
        const notified = locked !== null ? (locked.sale.couponNotification?.couponIds.map(Number) ?? []) : await pendingCouponIds(pendingCoupons, request.parts.customer)
        // And the points it was first reckoned with: a refreshed balance is no change of the sale.
        const loyalty = locked !== null ? (locked.receipt.totals.loyalty ?? null) : queuedSaleLoyalty(request.parts.config, request.parts.customer, request.totals.total)
        const body = saleBodyOf({ ...request.parts, notifiedCouponIds: notified, loyalty }, request.totals, request.approvalSessions)
        return { result: await write.submit(body), body }
      })
    },
    [completion, pendingCoupons, pressing, write],
  )

  const retry = useCallback<SaleCompletionApi['retry']>(() => {
    const locked = write.body
    if (locked === null || busy.current) return Promise.resolve({ ok: false, message: null })
    return pressing(async () => ({ result: await write.retry(), body: locked }))
  }, [pressing, write])

  return {
    submitting: preparing || write.busy,
    write,
    completion,
    complete,
    retry,
    close: () => {
      setCompletion(null)
    },
  }
}
