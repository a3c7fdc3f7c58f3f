import { useMemo, useState } from 'react'
import { useLocation, useNavigate } from 'react-router-dom'
import { X } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { UnconfirmedNotice } from '../../shared/attemptKeys/index.ts'
import { LeaveDraftDialog } from '../../shared/stockDrafts/LeaveDraftDialog.tsx'
import { useStockDraft } from '../../shared/stockDrafts/useStockDraft.ts'
import { storeName, storeOutletId } from '../../shared/stores/storeList.ts'
import { ConfirmStep } from './ConfirmStep.tsx'
import { ItemsStep } from './ItemsStep.tsx'
import { PostedStep } from './PostedStep.tsx'
import { SetupStep } from './SetupStep.tsx'
import { transferDraftKind, type TransferDraft } from './transferDraft.ts'
import { byDestination, linesProblem } from './transferLine.ts'
import { localDraftKeyOf, TransferPaths, type TransferBase } from './transferPaths.ts'
import { useAllStores, useTransfers } from './transferQueries.ts'
import { TransferDetailsTable } from './TransferTables.tsx'
import { postBodyOf, useTransferPost, type Movements } from './useTransferPost.ts'

type Step = 'setup' | 'items' | 'confirm'

const Steps: readonly { step: Step; label: string }[] = [
  { step: 'setup', label: '1 Setup' },
  { step: 'items', label: '2 Items' },
  { step: 'confirm', label: '3 Confirm' },
]

interface Taken {
  step?: Step
  draft?: TransferDraft
}

// What the service holds from the source store now, newest first: shown
// after a post went without an answer, before it is retried.
function RecentTransfers({ source, detailPath }: { source: string; detailPath: (id: string) => string }) {
  const list = useTransfers()
  const recent = (list.data ?? []).filter((transfer) => transfer.fromStore === source).sort((a, b) => (b.enteredOn ?? '').localeCompare(a.enteredOn ?? '')).slice(0, 10)
  return (
    <section aria-label="Transfers from this store">
      <h3>Transfers from {source}</h3>
      <TransferDetailsTable transfers={recent} values={false} detailPath={detailPath} />
    </section>
  )
}

// "Stock Transfer": the source, the lines, the check before posting, and what was posted.
export function TransferWizardScreen({ base }: { base: TransferBase }) {
  const navigate = useNavigate()
  const taken = (useLocation().state ?? {}) as Taken
  const paths = TransferPaths(base)
  const key = localDraftKeyOf(base)
  const kind = useMemo(() => transferDraftKind(key), [key])
  const held = useStockDraft(kind, taken.draft ?? null)
  const { draft, change, saver } = held
  const [posted, setPosted] = useState<{ draft: TransferDraft; movements: Movements } | null>(null)
  const post = useTransferPost(key, (movements) => {
    setPosted({ draft, movements })
    void held.finish()
  })
  const [step, setStep] = useState<Step>(() => (post.write.phase === 'unconfirmed' ? 'confirm' : (taken.step ?? (draft.sourceStore === null ? 'setup' : 'items'))))
  const [leaving, setLeaving] = useState(false)
  const stores = useAllStores()
  const source = draft.sourceStore
  const shownSource = posted?.draft.sourceStore ?? source
  const destinations = useMemo(() => (stores.data ?? []).filter((store) => String(store.id) !== String(source?.id)).map((store) => ({ id: Number(store.id), name: storeName(store) })), [stores.data, source])
  const locked = post.write.locked
  const groups = byDestination(draft.items)

  const close = () => {
    if (posted === null && held.holdsWork && !locked) setLeaving(true)
    else navigate(paths.list)
  }
  const send = () => {
    if (source === null) return
    const problem = linesProblem(draft.items, source.id)
    post.setProblem(problem)
    if (problem === null && groups.length > 0) post.post(postBodyOf(source.id, draft.items))
  }
  const savePending = (
    <Button busy={saver.saving} busyText="Saving…" disabled={locked || source === null} onClick={() => void held.savePending()}>Save Pending</Button>
  )

  return (
    <div className="transfer-wizard">
      <PageHeader
        title="Stock Transfer"
        subtitle={shownSource ? <>From <bdi>{shownSource.name}</bdi></> : 'Move stock between stores'}
        tools={<Button icon={<X aria-hidden="true" size={16} />} onClick={close}>Close</Button>}
      />
      {posted ? (
        <>
          <PostedStep draft={posted.draft} movements={posted.movements} />
          <p className="transfer-actions">
            <Button onClick={() => { navigate(paths.list) }}>Back to Stock Transfers</Button>
            <Button variant="primary" onClick={() => { setPosted(null); setStep('setup') }}>New transfer</Button>
          </p>
        </>
      ) : (
        <>
          <ol className="transfer-steps" aria-label="Steps">
            {Steps.map((entry) => (
              <li key={entry.step} aria-current={entry.step === step ? 'step' : undefined}>{entry.label}</li>
            ))}
          </ol>
          {saver.notice && <Alert tone="success">{saver.notice}</Alert>}
          {saver.problem && <Alert>{saver.problem}</Alert>}
          <UnconfirmedNotice write={saver.write} onRetry={() => void held.retrySave()} />
          {step === 'setup' && <SetupStep draft={draft} onChange={change} onContinue={() => { setStep('items') }} />}
          {step === 'items' && source && (
            <>
              <ItemsStep source={source} sourceOutletId={storeOutletId(stores.data?.find((store) => String(store.id) === String(source.id)))} destinations={destinations} lines={draft.items} locked={locked} onLines={(items) => { change((current) => ({ ...current, items })) }} />
              <p className="transfer-actions">
                <Button onClick={() => { setStep('setup') }}>Back</Button>
                {savePending}
                <Button variant="primary" disabled={draft.items.length === 0} onClick={() => { setStep('confirm') }}>Continue</Button>
              </p>
            </>
          )}
          {step === 'confirm' && (
            <>
              <UnconfirmedNotice write={post.write} onRetry={post.retry} />
              {post.write.phase === 'unconfirmed' && source && <RecentTransfers source={source.name} detailPath={paths.detail} />}
              <ConfirmStep draft={draft} />
              {post.problem && <Alert>{post.problem}</Alert>}
              <p className="transfer-actions">
                <Button disabled={locked} onClick={() => { setStep('items') }}>Back</Button>
                {savePending}
                <Button variant="primary" busy={post.write.busy} busyText="Posting…" disabled={groups.length === 0 || post.write.phase === 'unconfirmed'} onClick={send}>
                  {groups.length > 1 ? 'Post Transfers' : 'Post Transfer'}
                </Button>
              </p>
            </>
          )}
        </>
      )}
      <LeaveDraftDialog
        open={leaving}
        noun="Transfer"
        busy={saver.saving}
        problem={saver.problem}
        onSave={() => void held.saveAndLeave().then((saved) => { if (saved) navigate(paths.list) })}
        onDiscard={() => void held.discard().then(() => { navigate(paths.list) })}
        onKeep={() => { setLeaving(false) }}
      />
    </div>
  )
}
