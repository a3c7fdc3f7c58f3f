import { useState } from 'react'
import { TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import type { ReferenceDraft } from './laboratoryService.ts'
import { ReferenceLimit, referenceOf, ReferenceNeedsText } from './referenceRules.ts'

interface Props {
  initial: ReferenceDraft
  busy: boolean
  failure: string | null
  onClose: () => void
  onSave: (reference: ReferenceDraft) => void
}

// One reference edited at a time: its description and range as entered.
export function ReferenceDialog({ initial, busy, failure, onClose, onSave }: Props) {
  const [draft, setDraft] = useState(initial)
  const [invalid, setInvalid] = useState(false)
  const set = (part: Partial<ReferenceDraft>) => {
    setDraft((before) => ({ ...before, ...part }))
  }
  return (
    <FormDialog
      open
      onClose={onClose}
      title={initial.id === undefined ? 'New reference' : 'Edit reference'}
      busy={busy}
      error={invalid ? ReferenceNeedsText : failure}
      submitLabel="Save reference"
      busyLabel="Saving…"
      onSubmit={() => {
        const reference = referenceOf(draft)
        setInvalid(reference === null)
        if (reference !== null) onSave(reference)
      }}
    >
      <TextField label="Description" maxLength={ReferenceLimit} value={draft.description} onChange={(event) => { set({ description: event.target.value }) }} />
      <TextField label="Lowest value" maxLength={ReferenceLimit} value={draft.minValue} onChange={(event) => { set({ minValue: event.target.value }) }} />
      <TextField label="Highest value" maxLength={ReferenceLimit} value={draft.maxValue} onChange={(event) => { set({ maxValue: event.target.value }) }} />
    </FormDialog>
  )
}
