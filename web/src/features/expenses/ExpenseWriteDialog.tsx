import type { ReactNode } from 'react'
import { Button } from '../../kit/Button.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'

interface Props {
  title: ReactNode
  busy: boolean
  // Locked after a send went unanswered: the form waits for its retry.
  locked: boolean
  busyText: string
  submitText: string
  onClose: () => void
  onSubmit: () => void
  children: ReactNode
}

// A dialog that writes an expense: it stays open while a send is on its way,
// with cancel and the write itself at its foot.
export function ExpenseWriteDialog({ title, busy, locked, busyText, submitText, onClose, onSubmit, children }: Props) {
  return (
    <Modal
      open
      onClose={onClose}
      closable={!busy}
      closeOnBackdrop={false}
      width="xl"
      title={title}
      footer={
        <>
          <Button onClick={onClose} disabled={busy}>Cancel</Button>
          <LoadingButton variant="primary" loading={busy} loadingText={busyText} disabled={locked} onClick={onSubmit}>
            {submitText}
          </LoadingButton>
        </>
      }
    >
      <div className="expense-form">{children}</div>
    </Modal>
  )
}
