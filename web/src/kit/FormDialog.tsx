import { useId, type FormEvent, type ReactNode } from 'react'
import { Alert } from './Alert.tsx'
import { Button } from './Button.tsx'
import { Modal } from './Modal.tsx'

export interface FormDialogProps {
  open: boolean
  onClose: () => void
  title: ReactNode
  // Called once per submission; the frame ignores a submit while `busy`.
  onSubmit: () => void
  busy?: boolean
  // The failure of the last submission, shown above the fields.
  error?: string | null
  submitLabel?: string
  busyLabel?: string
  cancelLabel?: string
  submitDisabled?: boolean
  // A kit width ('sm' … 'full') or a CSS length.
  width?: string
  children: ReactNode
}

// The frame of an edit dialog: its fields in a form, the failure above them,
// Cancel and the submit button below. It cannot be closed while it saves, and
// closing keeps nothing: the caller owns the values, so a failure keeps them.
export function FormDialog({
  open,
  onClose,
  title,
  onSubmit,
  busy = false,
  error,
  submitLabel = 'Save',
  busyLabel = 'Saving…',
  cancelLabel = 'Cancel',
  submitDisabled = false,
  width = 'md',
  children,
}: FormDialogProps) {
  const formId = useId()
  const submit = (event: FormEvent): void => {
    event.preventDefault()
    // The dialog is portalled, but React passes its submit up to any form the
    // opener sits in; that form must not submit too.
    event.stopPropagation()
    if (!busy && !submitDisabled) onSubmit()
  }
  return (
    <Modal
      open={open}
      onClose={onClose}
      title={title}
      width={width}
      closable={!busy}
      footer={
        <>
          <Button disabled={busy} onClick={onClose}>
            {cancelLabel}
          </Button>
          <Button type="submit" form={formId} variant="primary" busy={busy} busyText={busyLabel} disabled={busy || submitDisabled}>
            {submitLabel}
          </Button>
        </>
      }
    >
      <form id={formId} className="kit-form-dialog" onSubmit={submit} noValidate>
        {error ? <Alert tone="danger">{error}</Alert> : null}
        {children}
      </form>
    </Modal>
  )
}
