import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { describeError } from '../../../platform/api/describeError.ts'
import { useWrite, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { stockKeys } from '../../../shared/stock/keys.ts'
import { transactorKeys } from '../../../shared/transactorAccounts/index.ts'
import { availablePaymentKeys, supplyKeys, transactorLedgerKeys } from '../queryKeys.ts'
import { SupplyService } from '../supplyService.ts'
import type { PurchaseBody } from './postBody.ts'
import { PurchaseService, type PostedPurchase } from './purchaseService.ts'
import { forgetPostPlan, keepPostPlan, PostKind, readPostPlan, type AfterPost, type PostPlan } from './postPlan.ts'
import { mayBeRepeat, recordedPurchase } from './recordedPurchase.ts'

// One purchase, one key, one body: the post goes out under the draft's own
// scope, so a reload after no answer still holds the body that was sent.

export const PostFailedText = 'Failed to post purchase. Please try again.'
export const NoneAppliedText = 'The selected payments were not applied. Open this purchase and use Record Payment > Apply Existing Payment to try again.'
export const someNotAppliedText = (failed: number, chosen: number): string =>
  `${String(failed)} of ${String(chosen)} selected payments could not be applied. Open this purchase and use Record Payment > Apply Existing Payment to finish linking them.`
export const TermsNotRememberedText = "The purchase is posted, but this schedule could not be saved as the supplier's standing terms. Set them on the supplier when convenient."

export type PostOutcome = Exclude<WriteResult<PostedPurchase>, { kind: 'confirmed' }> | { kind: 'posted'; result: PostedPurchase; warnings: string[] }

export const postedText = (posted: PostedPurchase): string => `Receipt ${posted.receiptNo || String(posted.journalId ?? '')} created.`

// `confirmed` runs as soon as the service has the purchase, before the
// allocations and terms that follow it.
export function usePurchasePost(scope: string, confirmed: () => void = () => undefined) {
  const client = useQueryClient()
  const write = useWrite<PurchaseBody, PostedPurchase>({
    endpoint: PurchaseService.postSupply,
    kind: PostKind,
    scope,
    send: (body, signal) => PurchaseService.postSupply({ body, signal }),
    reload: () => Promise.all([supplyKeys.all, stockKeys.all].map((queryKey) => client.invalidateQueries({ queryKey }))),
  })

  // What follows a confirmed post; none of it can undo the post, so each
  // failure is only told. Returns the warnings to show. Each allocation is
  // sent once, keyed by the purchase and the payment it links.
  const finish = async (posted: PostedPurchase, after: AfterPost): Promise<string[]> => {
    const warnings: string[] = []
    const journalId = posted.journalId
    if (after.allocations.length > 0 && journalId !== null) {
      const results = await Promise.allSettled(
        after.allocations.map((entry) => SupplyService.allocateSupplyPayment({ params: journalId, body: { ...entry, idempotencyKey: `supply-${String(journalId)}-payment-${String(entry.paymentId)}` } })),
      )
      const failed = results.filter((result) => result.status === 'rejected').length
      if (failed === results.length) warnings.push(NoneAppliedText)
      else if (failed > 0) warnings.push(someNotAppliedText(failed, results.length))
    }
    if (after.remember !== null) {
      const saved = await PurchaseService.saveSupplierSupplyTerm({ params: after.supplierId, body: after.remember }).then(
        () => true,
        () => false,
      )
      if (!saved) warnings.push(TermsNotRememberedText)
    }
    await Promise.all([transactorKeys.all, transactorLedgerKeys.all, availablePaymentKeys.all].map((queryKey) => client.invalidateQueries({ queryKey })))
    return warnings
  }

  // The choices the unanswered post was sent with, as a reload finds them.
  const [sent] = useState(() => (write.phase === 'unconfirmed' ? readPostPlan(scope) : null))

  // A first send keeps its plan beside the body; a retry does what was
  // planned when the body first went out, whatever the page shows now.
  const send = async (body: PurchaseBody, planned: PostPlan): Promise<PostOutcome> => {
    const retrying = write.phase === 'unconfirmed'
    const after = retrying ? (readPostPlan(scope) ?? planned).after : planned.after
    const sentBody = retrying ? (write.body ?? body) : body
    if (!retrying) keepPostPlan(scope, planned)
    const result = retrying ? await write.retry() : await write.submit(body)
    const done = async (posted: PostedPurchase): Promise<PostOutcome> => {
      confirmed()
      return { kind: 'posted', result: posted, warnings: await finish(posted, after) }
    }
    if (result.kind === 'confirmed') return done(result.result)
    if (result.kind !== 'refused') return result
    // A refusal of a post that may have landed is read back: the purchase the
    // service already holds is this one, posted.
    const held = mayBeRepeat(result.error, retrying) ? await recordedPurchase(sentBody) : null
    if (held !== null) return done(held)
    forgetPostPlan(scope)
    return result
  }

  return {
    write: {
      ...write,
      // A new start drops what the unanswered post meant to do after it.
      startAgain: () => {
        forgetPostPlan(scope)
        write.startAgain()
      },
    },
    sent,
    send,
  }
}

export const postFailure = (error: unknown): string => describeError(error, PostFailedText)
