import type { ReactNode } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { Modal, type ModalWidth } from '../../../kit/Modal.tsx'

interface PanelDialogProps {
  title: string
  width?: ModalWidth
  // The dialog's one action beside "Cancel".
  actionLabel: string
  onAction: () => void
  actionDisabled?: boolean
  onClose: () => void
  children: ReactNode
}

// The panels' dialogs: their content, "Cancel" and one primary action.
export function PanelDialog({ title, width = 'sm', actionLabel, onAction, actionDisabled = false, onClose, children }: PanelDialogProps) {
  return (
    <Modal
      open
      onClose={onClose}
      title={title}
      width={width}
      footer={
        <>
          <Button onClick={onClose}>Cancel</Button>
          <Button variant="primary" onClick={onAction} disabled={actionDisabled}>
            {actionLabel}
          </Button>
        </>
      }
    >
      {children}
    </Modal>
  )
}
