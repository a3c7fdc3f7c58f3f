import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { UnconfirmedNotice, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { SupplyService, type SupplyDetail } from '../supplyService.ts'
import { correctionBody, termsFrom, type TermsForm } from './correctionBody.ts'
import { correctionCopyOf } from './correctionCopy.ts'
import { CorrectionFailedText, needsTerms, useCorrectionWrite } from './correctionWrite.ts'
import { CorrectionHead } from './CorrectionHead.tsx'
import { CorrectionItems } from './CorrectionItems.tsx'
import { pendingChanges } from './pendingChanges.ts'
import { PendingChangesList } from './PendingChangesList.tsx'
import { TermsSection } from './TermsSection.tsx'

interface Props {
  detail: SupplyDetail
  onDone: () => void
  onDiscard: () => void
}

// Correction mode of a posted purchase: the copy, what changed, and the save.
export function CorrectionPanel({ detail, onDone, onDiscard }: Props) {
  const [posted] = useState(() => correctionCopyOf(detail))
  const [copy, setCopy] = useState(posted)
  const [terms, setTerms] = useState<TermsForm | null>(null)
  const [error, setError] = useState('')
  const write = useCorrectionWrite(detail.supply.id)
  const changes = pendingChanges(posted, copy)

  const settle = async (result: WriteResult<unknown>) => {
    if (result.kind === 'confirmed') onDone()
    if (result.kind !== 'refused') return
    if (!needsTerms(result.error)) {
      setError(describeError(result.error, CorrectionFailedText))
      return
    }
    const term = await SupplyService.getSupplierSupplyTerm({ params: copy.supplierId }).catch(() => null)
    setTerms((shown) => shown ?? termsFrom(term, new Date()))
  }
  const save = async () => {
    const outcome = correctionBody(detail.supply, posted, copy, terms)
    if ('problem' in outcome) {
      setError(outcome.problem)
      return
    }
    setError('')
    await settle(await write.submit(outcome.body))
  }
  const discard = () => {
    write.cancel()
    onDiscard()
  }

  return (
    <Card title="Correct Purchase" label="Correct Purchase" className="supply-correction">
      <CorrectionHead copy={copy} locked={write.locked} onChange={setCopy} />
      <CorrectionItems copy={copy} locked={write.locked} onChange={setCopy} />
      <PendingChangesList changes={changes} locked={write.locked} onRevert={(change) => { setCopy(change.revert(copy)) }} />
      {terms !== null && <TermsSection terms={terms} locked={write.locked} onChange={setTerms} />}
      {error !== '' && <Alert>{error}</Alert>}
      <UnconfirmedNotice write={write} onRetry={() => void write.retry().then(settle)} />
      <div className="supply-correction__actions">
        <Button onClick={discard} disabled={write.busy}>
          Discard
        </Button>
        <Button variant="primary" disabled={write.locked || changes.length === 0} onClick={() => void save()}>
          {write.busy ? 'Saving…' : 'Save Correction'}
        </Button>
      </div>
    </Card>
  )
}
