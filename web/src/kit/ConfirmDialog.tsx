import type { ReactNode } from 'react'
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
      footer={
        <>
          <button type="button" className="button" disabled={loading} onClick={onClose}>
            {cancelLabel}
          </button>
          <button type="button" className={`button button-${variant}`} disabled={loading} onClick={onConfirm}>
            {confirmLabel}
          </button>
        </>
      }
    >
      {variant === 'danger' && (
        <span className="confirm-warning" aria-hidden="true">
          ⚠
        </span>
      )}
      {message !== undefined && <p>{message}</p>}
      {error && (
        <p role="alert" className="alert-error">
          {error}
        </p>
      )}
      {children}
    </Modal>
  )
}
