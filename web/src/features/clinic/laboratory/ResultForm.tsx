import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { Field, TextArea, TextField } from '../../../kit/Field.tsx'
import type { WriteOutcome } from '../../../shared/attemptKeys/index.ts'
import type { ResultBody } from './laboratoryService.ts'
import { ReferenceAdder } from './ReferenceAdder.tsx'
import { ResultRows } from './ResultRows.tsx'
import { ConfirmCompletionText, Limits, resultBody, ResultNeedsText, withReference, type ResultDraft } from './resultRules.ts'

interface Props {
  initial: ResultDraft
  completed: boolean
  busy: boolean
  onSave: (body: ResultBody) => Promise<WriteOutcome<unknown>>
  onClose: () => void
}

// The result's header and rows; a completed result is only shown.
export function ResultForm({ initial, completed, busy, onSave, onClose }: Props) {
  const [draft, setDraft] = useState(initial)
  const [notice, setNotice] = useState<{ tone: 'success' | 'danger'; text: string } | null>(null)
  const [confirming, setConfirming] = useState(false)
  const set = (part: Partial<ResultDraft>) => {
    setDraft((before) => ({ ...before, ...part }))
  }
  const send = async (complete: boolean) => {
    const body = resultBody(draft, complete)
    if (body === null) {
      setNotice({ tone: 'danger', text: ResultNeedsText })
      return
    }
    setNotice(null)
    const outcome = await onSave(body)
    if (outcome.kind === 'failed') setNotice({ tone: 'danger', text: outcome.text })
    if (outcome.kind === 'done') setNotice({ tone: 'success', text: complete ? 'Result completed.' : 'Draft saved.' })
  }
  return (
    <>
      {completed && <Alert tone="info">This result is completed and can no longer be edited.</Alert>}
      {notice && <Alert tone={notice.tone}>{notice.text}</Alert>}
      <div className="clinic-form">
        <TextField label="Laboratory number" maxLength={Limits.labNo} readOnly={completed} value={draft.labNo} onChange={(event) => { set({ labNo: event.target.value }) }} />
        <TextField label="Request" maxLength={Limits.request} readOnly={completed} value={draft.request} onChange={(event) => { set({ request: event.target.value }) }} />
        <TextField label="Sample" maxLength={Limits.sample} readOnly={completed} value={draft.sample} onChange={(event) => { set({ sample: event.target.value }) }} />
      </div>
      <Field label="Details">
        {({ id }) => <TextArea id={id} rows={3} maxLength={Limits.details} readOnly={completed} value={draft.details} onChange={(event) => { set({ details: event.target.value }) }} />}
      </Field>
      <ResultRows
        items={draft.items}
        readOnly={completed}
        onChange={(items) => { set({ items }) }}
      />
      {!completed && <ReferenceAdder taken={draft.items.map((item) => item.referenceId)} onAdd={(reference) => { setDraft((before) => withReference(before, reference)) }} />}
      <div className="clinic-actions">
        {!completed && (
          <>
            <Button disabled={busy} onClick={() => void send(false)}>
              Save draft
            </Button>
            <Button variant="primary" disabled={busy} onClick={() => { setConfirming(true) }}>
              Complete result
            </Button>
          </>
        )}
        <Button onClick={onClose}>Back to requests</Button>
      </div>
      <ConfirmDialog
        open={confirming}
        onClose={() => { setConfirming(false) }}
        onConfirm={() => {
          setConfirming(false)
          void send(true)
        }}
        title="Complete result"
        message={ConfirmCompletionText}
        confirmLabel="Complete result"
        variant="primary"
      />
    </>
  )
}
