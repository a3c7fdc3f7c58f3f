import { Button } from '../../kit/Button.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { Alert } from '../../kit/Alert.tsx'

interface Props {
  open: boolean
  // "Purchase" or "Transfer", as the question names the work.
  noun: string
  busy: boolean
  problem: string | null
  onSave: () => void
  onDiscard: () => void
  onKeep: () => void
}

// Asked when the work holds something: park it, throw it away, or stay.
export function LeaveDraftDialog({ open, noun, busy, problem, onSave, onDiscard, onKeep }: Props) {
  const work = noun.toLowerCase()
  return (
    <Modal open={open} onClose={onKeep} closable={!busy} title={`Leave ${noun}?`} width="md">
      <p>You have an in-progress {work} with unsaved changes. What would you like to do before leaving?</p>
      {problem && <Alert>{problem}</Alert>}
      <div className="stock-draft-leave">
        <Button variant="primary" busy={busy} busyText="Saving…" onClick={onSave}>
          Save as Draft
        </Button>
        <p className="muted">Keep this {work} in your pending list to continue later.</p>
        <Button variant="danger" disabled={busy} onClick={onDiscard}>
          Discard {noun}
        </Button>
        <p className="muted">Remove all items and start fresh next time.</p>
        <Button disabled={busy} onClick={onKeep}>
          Keep Editing
        </Button>
      </div>
    </Modal>
  )
}
