import { useCallback, useEffect, useMemo, useRef, useState } from 'react'
import { showToast } from '../../../kit/toastStore.ts'
import { TelemetryLogger } from '../../../platform/telemetry/telemetryLogger.ts'
import { ConnectionMonitor } from '../../../platform/connection/connectionMonitor.ts'
import { receiptAction } from '../../../shared/printing/receipts/receiptFormat.ts'
import type { ReceiptData } from '../../../shared/printing/receipts/receiptData.ts'
import { committedReceipt, printCompletedReceipt, receiptNotLoadedText, type PrintState } from './afterSale.ts'
import type { SaleCustomer } from './checkoutLine.ts'
import { completionRefusal, type CompletionFacts } from './completionChecks.ts'
import { queueDisplayOf, receiptLinesOf, receiptTotalsOf, saleDraftOf, type SaleParts } from './saleDraftOf.ts'
import { completeSale, type CompletedSale } from './saleFlow.ts'
import { placeOfSale, storedPlaceOnce } from './tillPlace.ts'
import { dropSaleAttempt, takeSaleAttempt } from './saleAttempt.ts'
import { isUnconfirmed } from '../../../shared/attemptKeys/index.ts'
import { afterSale, type LiveUpdates, type PendingCouponStore } from './postSale.ts'
import { linkApprovals } from '../../../shared/approvals/index.ts'
import type { CheckoutTotals } from './checkoutTotals.ts'

export interface Completion extends CompletedSale {
  customer: SaleCustomer | null
  total: number
  print: PrintState
}

export interface CompletionRequest {
  cartKey: string
  facts: Omit<CompletionFacts, 'completed'>
  parts: Omit<SaleParts, 'uniqueReference' | 'notifiedCouponIds'>
  // The approval sessions the sale rests on, linked to its journal once it is taken.
  approvalSessions: readonly (string | null | undefined)[]
  totals: CheckoutTotals
  receiptFormat: string
  money: (amount: number) => string
}

export interface SaleCompletionApi {
  submitting: boolean
  // The last sale got no answer: its cart is held under its key.
  unconfirmed: boolean
  completion: Completion | null
  // Answers once the sale is recorded; its committed receipt is read and printed after.
  complete: (request: CompletionRequest) => Promise<{ ok: true } | { ok: false; message: string | null }>
  // "New Sale": the attempt is over.
  close: () => void
  // Gives up the unconfirmed sale's key; the next completion is a new sale.
  startAgain: (cartKey: string) => void
}

const nextTurn = (work: () => void): void => {
  setTimeout(work, 0)
}

// Completing a sale once: the checks, the attempt key, the routing, the
// receipt and its printing; the dialog stays until "New Sale".
async function pendingCouponIds(coupons: PendingCouponStore | null, customer: SaleCustomer | null): Promise<number[]> {
  if (coupons === null || customer === null) return []
  try {
    return (await coupons.forCustomer(customer.id)).map((coupon) => coupon.couponId)
  } catch (error) {
    console.error('Pending coupons could not be read for the sale:', error)
    return []
  }
}

export function useSaleCompletion(pendingCoupons: PendingCouponStore | null = null, live: LiveUpdates | null = null): SaleCompletionApi {
  const [submitting, setSubmitting] = useState(false)
  const [completion, setCompletion] = useState<Completion | null>(null)
  const [unconfirmed, setUnconfirmed] = useState(false)
  const attempt = useRef<{ end: () => void } | null>(null)
  const busy = useRef(false)

  // The place of sale is read as the till opens, not while a sale waits.
  const storedPlace = useMemo(() => storedPlaceOnce(), [])
  useEffect(() => {
    void storedPlace()
  }, [storedPlace])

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

  const complete = useCallback<SaleCompletionApi['complete']>(
    async (request) => {
      const refusal = completionRefusal({ ...request.facts, completed: completion !== null || busy.current }, request.money)
      if (refusal !== null) return { ok: false, message: refusal.silent ? null : refusal.message }
      const key = takeSaleAttempt(request.cartKey, { lines: request.parts.lines, customer: request.parts.customer, payments: request.parts.payments })
      if (!key.ok) {
        if (key.changed) setUnconfirmed(true)
        return { ok: false, message: key.message }
      }
      busy.current = true
      setSubmitting(true)
      // A key that went out without an answer ends only on the service's own
      // word: the till's refusals (offline, its offline checks, a failure of its
      // own) keep it, so the next Retry sends or queues this same sale under it.
      let sent = key.held
      const settled = (answered: boolean): void => {
        if (answered || !sent) key.attempt.end()
        else setUnconfirmed(true)
      }
      try {
        const [notifiedCouponIds, stored] = await Promise.all([pendingCouponIds(pendingCoupons, request.parts.customer), storedPlace()])
        const parts = { ...request.parts, uniqueReference: key.attempt.key.uniqueReference, notifiedCouponIds }
        const answer = await completeSale(saleDraftOf(parts), queueDisplayOf(request.totals, parts.customer, parts.lines.length), {
          config: parts.config,
          device: stored.device,
          sending: () => {
            sent = true
          },
          receiptDraft: {
            ...placeOfSale(parts.config, stored),
            timestamp: new Date().toISOString(),
            customer: parts.customer ? { id: parts.customer.id, name: parts.customer.name } : null,
            items: receiptLinesOf(parts.lines),
            payments: parts.payments.map((payment) => ({ type: payment.type, amount: payment.amount, reference: payment.reference ?? null, cash: payment.enteredAmount ?? null })),
            totals: receiptTotalsOf(request.totals, null),
          },
        })
        if ('refused' in answer) {
          settled(answer.answered === true)
          return { ok: false, message: answer.refused }
        }
        setUnconfirmed(false)
        attempt.current = key.attempt
        key.attempt.end()
        // A receipt that will print says so from the first frame, so nothing
        // in the dialog moves under the cashier's pointer when printing starts.
        const print: PrintState = receiptAction(parts.config.defaultReceipt) === 'print' ? { kind: 'printing' } : { kind: 'idle' }
        setCompletion({ ...answer, customer: parts.customer, total: request.totals.total, print })
        // What follows the sale waits until the cashier has seen it complete.
        nextTurn(() => {
          void afterSale({ outcome: answer.outcome, notifiedCouponIds, approvalSessions: request.approvalSessions }, { coupons: pendingCoupons, link: linkApprovals, live })
          void finishReceipt(answer, parts.config, request.receiptFormat)
        })
        return { ok: true }
      } catch (error) {
        if (isUnconfirmed(error)) sent = true
        settled(false)
        return { ok: false, message: `Sale failed: ${error instanceof Error ? error.message : String(error)}` }
      } finally {
        busy.current = false
        setSubmitting(false)
      }
    },
    [completion, finishReceipt, storedPlace, pendingCoupons, live],
  )

  const startAgain = useCallback((cartKey: string) => {
    dropSaleAttempt(cartKey)
    setUnconfirmed(false)
  }, [])

  return {
    submitting,
    unconfirmed,
    completion,
    complete,
    startAgain,
    close: () => {
      attempt.current?.end()
      attempt.current = null
      setCompletion(null)
    },
  }
}
