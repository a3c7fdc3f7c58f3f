import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { Field, Input } from '../../../kit/Field.tsx'
import { UnconfirmedNotice } from '../../../shared/attemptKeys/index.ts'
import { nairaText } from '../../../shared/format/formatters.ts'
import type { PurchaseLine } from '../../../shared/stockLines/purchaseLine.ts'
import { ExistingPaymentsFields } from './ExistingPaymentsFields.tsx'
import { PaymentFields } from './PaymentFields.tsx'
import { paymentPlan, type PaymentStructure } from './paymentPlan.ts'
import type { PaymentChoiceState } from './usePaymentChoice.ts'
import { postBody, type PurchaseHead } from './postBody.ts'
import type { PostedPurchase } from './purchaseService.ts'
import { postPlanOf } from './postPlan.ts'
import { PurchaseQueries } from './purchaseQueries.ts'
import { prefilledTerms } from './supplyTerms.ts'
import { TermsFields } from './TermsFields.tsx'
import { postFailure, usePurchasePost } from './usePurchasePost.ts'
import { useRestart } from './useRestart.ts'

const Structures: readonly { value: PaymentStructure; label: string }[] = [
  { value: 'enter', label: 'Enter Payment' },
  { value: 'existing', label: 'Apply Existing Payment' },
  { value: 'later', label: 'Pay Later' },
]

interface Props {
  head: PurchaseHead
  lines: readonly PurchaseLine[]
  post: ReturnType<typeof usePurchasePost>
  payment: PaymentChoiceState
  onBack: () => void
  onPosted: (posted: PostedPurchase, warnings: string[]) => void
}

// The discount, how the purchase is paid and when its balance falls due, then the post.
export function ConfirmStep({ head, lines, post, payment, onBack, onPosted }: Props) {
  const { write } = post
  const { typed, setTyped: setChoice, ownTerms, setOwnTerms, remember, setRemember } = payment
  const [problem, setProblem] = useState<string | null>(null)
  const restart = useRestart(write)
  const term = useQuery(PurchaseQueries.supplierTerm(head.supplierId))
  const prefill = ownTerms ? null : prefilledTerms(term.data ?? null, head.supplyDate)
  const choice = prefill === null ? typed : { ...typed, terms: prefill.terms }

  const plan = paymentPlan(lines, choice)
  const locked = write.locked
  const unconfirmed = write.phase === 'unconfirmed'

  const send = async () => {
    setProblem(null)
    const outcome = await post.send(postBody(head, lines, plan, choice.terms), postPlanOf(choice, plan, remember, head))
    if (outcome.kind === 'refused') setProblem(postFailure(outcome.error))
    if (outcome.kind === 'posted') onPosted(outcome.result, outcome.warnings)
  }

  return (
    <div className="purchase-wizard__confirm">
      <h2 className="purchase-wizard__step-title">Confirm Purchase</h2>
      <Card title="Order Summary">
        <dl className="purchase-wizard__totals">
          <dt>Items</dt><dd>{lines.length}</dd>
          <dt>Gross</dt><dd>{nairaText(plan.gross)}</dd>
          <dt>Discount</dt><dd>{nairaText(plan.discount)}</dd>
          <dt>Net payable</dt><dd><strong>{nairaText(plan.net)}</strong></dd>
        </dl>
      </Card>
      <Card title="Payment Configuration">
        <Field label="Discount (%)" help={plan.lineDiscounts ? 'Using the discounts already entered per item — this field is ignored while any item has its own discount.' : undefined}>
          {({ id, describedBy }) => <Input id={id} type="number" min={0} max={100} aria-describedby={describedBy} disabled={locked || plan.lineDiscounts} value={choice.invoicePercent} onChange={(event) => { setChoice({ ...choice, invoicePercent: event.target.value }) }} />}
        </Field>
        <fieldset className="purchase-wizard__choices" disabled={locked}>
          <legend>Payment Structure</legend>
          {Structures.map((structure) => (
            <label key={structure.value}>
              <input type="radio" name="payment-structure" checked={choice.structure === structure.value} onChange={() => { setChoice({ ...choice, structure: structure.value }) }} /> {structure.label}
            </label>
          ))}
        </fieldset>
        {choice.structure === 'enter' && <PaymentFields choice={choice} plan={plan} locked={locked} onChange={setChoice} />}
        {choice.structure === 'existing' && <ExistingPaymentsFields supplierId={head.supplierId} net={plan.net} chosen={choice.chosen} problems={plan.chosenProblems} locked={locked} onChange={(chosen) => { setChoice({ ...choice, chosen }) }} />}
        {plan.termsRequired && <TermsFields terms={choice.terms} note={prefill?.note ?? null} remember={remember} locked={locked} onChange={(terms) => { setOwnTerms(true); setChoice({ ...choice, terms }) }} onRemember={setRemember} />}
      </Card>
      <Card title="Purchase Summary">
        <dl className="purchase-wizard__totals">
          <dt>Net payable</dt><dd>{nairaText(plan.net)}</dd>
          <dt>Applied now</dt><dd>{nairaText(plan.applied)}</dd>
          <dt>Remaining balance</dt><dd><strong>{nairaText(plan.remaining)}</strong></dd>
        </dl>
        {problem && <Alert>{problem}</Alert>}
        <UnconfirmedNotice write={restart} onRetry={() => void send()} />
        <div className="purchase-setup__actions">
          <Button disabled={write.busy} onClick={onBack}>Back</Button>
          <Button variant="primary" busy={write.busy} busyText="Posting…" disabled={write.busy || (!unconfirmed && (!plan.payable || lines.length === 0))} onClick={() => void send()}>
            Post Purchase
          </Button>
        </div>
      </Card>
    </div>
  )
}
