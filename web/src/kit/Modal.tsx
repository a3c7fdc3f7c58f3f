import { useEffect, useRef, type ReactNode } from 'react'
import { createPortal } from 'react-dom'

export type ModalWidth = 'sm' | 'md' | 'lg' | 'xl' | 'full'

const Widths: Readonly<Record<ModalWidth, string>> = { sm: '320px', md: '480px', lg: '640px', xl: '800px', full: '90vw' }

export interface ModalProps {
  open: boolean
  onClose: () => void
  title?: ReactNode
  children?: ReactNode
  footer?: ReactNode
  headerActions?: ReactNode
  width?: string
  maxWidth?: string
  closable?: boolean
  closeOnBackdrop?: boolean
  closeOnEscape?: boolean
  className?: string
  padding?: string
  centered?: boolean
}

export function Modal({
  open,
  onClose,
  title,
  children,
  footer,
  headerActions,
  width = 'md',
  maxWidth,
  closable = true,
  closeOnBackdrop = true,
  closeOnEscape = true,
  className = '',
  padding = '1rem',
  centered = true,
}: ModalProps) {
  const dialog = useRef<HTMLDivElement>(null)
  useEffect(() => {
    if (!open) return
    const earlier = document.activeElement instanceof HTMLElement ? document.activeElement : null
    const overflow = document.body.style.overflow
    document.body.style.overflow = 'hidden'
    dialog.current?.focus()
    const onKey = (event: KeyboardEvent): void => {
      if (event.key === 'Escape' && closeOnEscape && closable) onClose()
    }
    document.addEventListener('keydown', onKey)
    return () => {
      document.removeEventListener('keydown', onKey)
      document.body.style.overflow = overflow
      earlier?.focus()
    }
  }, [open, closeOnEscape, closable, onClose])
  if (!open) return null
  const resolvedWidth = width in Widths ? Widths[width as ModalWidth] : width
  return createPortal(
    <div
      className="modal-backdrop"
      style={{ alignItems: centered ? 'center' : 'flex-start' }}
      onClick={(event) => {
        if (event.target === event.currentTarget && closeOnBackdrop && closable) onClose()
      }}
    >
      <div
        ref={dialog}
        role="dialog"
        aria-modal="true"
        tabIndex={-1}
        className={`modal ${className}`}
        style={{ width: resolvedWidth, maxWidth: maxWidth ?? '95vw' }}
      >
        <div className="modal-header">
          {title !== undefined && <h2 className="modal-title">{title}</h2>}
          {headerActions}
          {closable && (
            <button type="button" className="modal-close" aria-label="Close modal" onClick={onClose}>
              ×
            </button>
          )}
        </div>
        <div className="modal-body" style={{ padding }}>
          {children}
        </div>
        {footer !== undefined && <div className="modal-footer">{footer}</div>}
      </div>
    </div>,
    document.body,
  )
}
