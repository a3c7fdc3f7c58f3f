import type { ReactNode } from 'react'
import { TriangleAlert } from 'lucide-react'
import { Alert } from './Alert.tsx'
import { Button } from './Button.tsx'
import { Modal, type ModalWidth } from './Modal.tsx'

export interface ConfirmDialogProps {
  open: boolean
  onClose: () => void
  onConfirm: () => void
  title?: string
  message?: ReactNode
  cancelLabel?: string
  confirmLabel?: string
  width?: ModalWidth
  variant?: 'danger' | 'primary'
  loading?: boolean
  error?: string | null
  children?: ReactNode
}

export function ConfirmDialog({
  open,
  onClose,
  onConfirm,
  title = 'Confirm action',
  message,
  cancelLabel = 'Cancel',
  confirmLabel = 'Confirm',
  width = 'sm',
  variant = 'danger',
  loading = false,
  error,
  children,
}: ConfirmDialogProps) {
  return (
    <Modal
      open={open}
      onClose={onClose}
      title={title}
      width={width}
      closable={!loading}
      role="alertdialog"
      footer={
        <>
          <Button disabled={loading} onClick={onClose}>
            {cancelLabel}
          </Button>
          <Button variant={variant} disabled={loading} busy={loading} onClick={onConfirm}>
            {confirmLabel}
          </Button>
        </>
      }
    >
      <div className="kit-confirm">
        {variant === 'danger' && <TriangleAlert className="kit-confirm__icon" aria-hidden="true" size={28} />}
        <div>
          {message !== undefined && <p>{message}</p>}
          {children}
        </div>
      </div>
      {error && <Alert tone="danger">{error}</Alert>}
    </Modal>
  )
}
