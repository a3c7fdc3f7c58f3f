import { useState, type ReactNode } from 'react'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { correctionOf, draftOf, heldDraft, type Correction, type CorrectionKind, type StockBatch } from './batchCorrection.ts'

interface Props {
  batch: StockBatch
  kind: CorrectionKind
  busy: boolean
  // A correction of this batch sent without an answer: shown as sent, and not changed.
  held: Correction | null
  // What is known of it.
  notice: ReactNode
  onClose: () => void
  onSave: (correction: Correction) => void
}

export function BatchCorrectionDialog({ batch, kind, busy, held, notice, onClose, onSave }: Props) {
  const [draft, setDraft] = useState(() => (held === null ? draftOf(batch, kind) : heldDraft(held, kind)))
  const [problem, setProblem] = useState<string | null>(null)
  const set = (patch: Partial<typeof draft>) => { if (held === null) setDraft({ ...draft, ...patch }) }
  const save = () => {
    const correction = correctionOf(batch, draft)
    if ('problem' in correction) setProblem(correction.problem)
    else onSave(correction)
  }
  return (
    <FormDialog open onClose={onClose} title={kind === 'expiry' ? 'Update expiry' : 'Update cost'} onSubmit={save} busy={busy} error={problem} width="sm">
      {notice}
      {kind === 'expiry' ? (
        <>
          <TextField label="Expiry date" type="date" required value={draft.expiryDate} onChange={(event) => { set({ expiryDate: event.target.value }) }} />
          <TextField label="Batch number" value={draft.batchNo} onChange={(event) => { set({ batchNo: event.target.value }) }} />
        </>
      ) : (
        <TextField label="Unit cost" type="number" min={0} step="any" required value={draft.unitCost} onChange={(event) => { set({ unitCost: event.target.value }) }} />
      )}
      <TextField label="Reason" required value={draft.reason} onChange={(event) => { set({ reason: event.target.value }) }} />
    </FormDialog>
  )
}
