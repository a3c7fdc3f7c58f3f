import { useState } from 'react'
import { X } from 'lucide-react'
import { useNavigate } from 'react-router-dom'
import { UnconfirmedNotice } from '../../../shared/attemptKeys/index.ts'
import { Alert } from '../../../kit/Alert.tsx'
import { Button, IconButton } from '../../../kit/Button.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { DocumentSource } from '../../../shared/layaways/documentSource.ts'
import { LeaveDraftDialog } from '../../../shared/stockDrafts/LeaveDraftDialog.tsx'
import { useStockDraft, type DraftKind } from '../../../shared/stockDrafts/useStockDraft.ts'
import { readLines, type PurchaseLine } from '../../../shared/stockLines/purchaseLine.ts'
import { holdsWork, keepPurchaseDraft, purchaseDraftBody, readPurchaseDraft, startPurchaseDraft, storeIdOf, storeNameOf, type PurchaseDraft } from '../drafts/purchaseDraft.ts'
import { ConfirmStep } from './ConfirmStep.tsx'
import { ItemsStep } from './ItemsStep.tsx'
import { PostedPanel, type Posted } from './PostedPanel.tsx'
import type { ProductEditor } from './productEditor.ts'
import { postedText, usePurchasePost } from './usePurchasePost.ts'
import { forgetPostPlan } from './postPlan.ts'
import { usePaymentChoice } from './usePaymentChoice.ts'
import { useRestart } from './useRestart.ts'
import { SetupStep } from './SetupStep.tsx'
import { firstLineProblem } from './wizardLines.ts'
import './purchaseWizard.css'

type Step = 'setup' | 'items' | 'confirm'
const Steps: readonly { step: Step; label: string }[] = [
  { step: 'setup', label: 'Setup' },
  { step: 'items', label: 'Items' },
  { step: 'confirm', label: 'Confirm' },
]

export const LockedLinesText = 'This purchase was sent without an answer, so its lines cannot change now. Post Purchase sends it again unchanged; to change it, start again.'
export const CleanupFailedText = 'Purchase posted. Draft cleanup failed — it may appear in pending orders until removed.'

const purchaseDraftKind: DraftKind<PurchaseDraft> = {
  source: DocumentSource.Purchase,
  start: startPurchaseDraft,
  read: readPurchaseDraft,
  keep: keepPurchaseDraft,
  holdsWork,
  body: purchaseDraftBody,
  problem: (draft) => firstLineProblem(readLines(draft.items), storeIdOf(draft.selectedStore)),
  ended: (draft) => { forgetPostPlan(draft.uniqueReference) },
}

const opensAtItems = (draft: PurchaseDraft): boolean => storeIdOf(draft.selectedStore) !== null && draft.supplierId !== null && draft.supplyDate !== '' && draft.items.length > 0

interface Props {
  backTo: string
  detailPath: (journalId: number) => string
  canChangePrice: boolean
  productEditor: ProductEditor
}

// "Stock Purchase": where and from whom, the lines, then payment and post.
export function PurchaseWizardScreen({ backTo, detailPath, canChangePrice, productEditor }: Props) {
  const navigate = useNavigate()
  const purchase = useStockDraft(purchaseDraftKind)
  const { draft, change, saver } = purchase
  const [step, setStep] = useState<Step>(() => (opensAtItems(draft) ? 'items' : 'setup'))
  const [leaving, setLeaving] = useState(false)
  const [posted, setPosted] = useState<Posted | null>(null)
  const post = usePurchasePost(draft.uniqueReference, purchase.release)
  const payment = usePaymentChoice(post.sent)
  const restart = useRestart(post.write)
  const lines = readLines(draft.items)
  const locked = post.write.locked
  const leave = () => { navigate(backTo) }
  const setLines = (next: PurchaseLine[]) => { if (!locked) change((held) => ({ ...held, items: next })) }

  if (posted) return <PostedPanel posted={posted} backTo={backTo} detailPath={detailPath} />

  // Shown at once; a parked copy that could not be deleted is said when known.
  const onPosted = async (result: Parameters<typeof postedText>[0], warnings: string[]) => {
    setPosted({ text: postedText(result), journalId: result.journalId, warnings })
    if (!(await purchase.finish())) setPosted((shown) => shown && { ...shown, warnings: [CleanupFailedText, ...shown.warnings] })
  }
  const parties = [storeNameOf(draft.selectedStore), draft.supplierName].filter((name) => name !== '').join(' · ')
  return (
    <div className="purchase-wizard">
      <PageHeader
        title="Stock Purchase"
        subtitle={parties || 'Record stock received from a supplier.'}
        tools={<IconButton label="Close" variant="ghost" icon={<X aria-hidden="true" size={18} />} onClick={() => { if (purchase.holdsWork && !locked) setLeaving(true); else leave() }} />}
      />
      <ol className="purchase-wizard__steps" aria-label="Steps">
        {Steps.map((entry, index) => (
          <li key={entry.step} aria-current={entry.step === step ? 'step' : undefined}>{index + 1}. {entry.label}</li>
        ))}
      </ol>
      {saver.notice && <Alert tone="success">{saver.notice}</Alert>}
      {saver.problem && !leaving && <Alert>{saver.problem}</Alert>}
      <UnconfirmedNotice write={saver.write} onRetry={() => void purchase.retrySave()} />
      {locked && post.write.phase === 'unconfirmed' && step !== 'confirm' && (
        <Alert tone="warning" title="Not confirmed" action={<Button size="sm" onClick={restart.startAgain}>Start again</Button>}>{LockedLinesText}</Alert>
      )}
      {step === 'setup' && <SetupStep draft={draft} locked={locked} change={change} onContinue={() => { setStep('items') }} savePending={() => void purchase.savePending()} saving={saver.saving} holdsWork={purchase.holdsWork} />}
      {step === 'items' && (
        <ItemsStep draft={draft} lines={lines} locked={locked} canChangePrice={canChangePrice} productEditor={productEditor} setLines={setLines} savePending={() => void purchase.savePending()} saving={saver.saving} onBack={() => { setStep('setup') }} onProceed={() => { setStep('confirm') }} />
      )}
      {step === 'confirm' && draft.supplierId !== null && (
        <ConfirmStep
          head={{ orderId: draft.orderId, storeId: storeIdOf(draft.selectedStore) ?? 0, supplierId: draft.supplierId, supplierName: draft.supplierName, supplyDate: draft.supplyDate }}
          lines={lines}
          post={post}
          payment={payment}
          onBack={() => { setStep('items') }}
          onPosted={(result, warnings) => void onPosted(result, warnings)}
        />
      )}
      <LeaveDraftDialog
        open={leaving}
        noun="Purchase"
        busy={saver.saving}
        problem={saver.problem}
        onKeep={() => { setLeaving(false); saver.dismiss() }}
        onSave={() => void purchase.saveAndLeave().then((saved) => { if (saved) leave() })}
        onDiscard={() => void purchase.discard().then(leave)}
      />
    </div>
  )
}
