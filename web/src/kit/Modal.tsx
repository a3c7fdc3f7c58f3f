import { useEffect, useLayoutEffect, useRef, type ReactNode } from 'react'
import * as Dialog from '@radix-ui/react-dialog'
import { X } from 'lucide-react'
import { focusBeforeOpening } from './focusReturn.ts'

export type ModalWidth = 'sm' | 'md' | 'lg' | 'xl' | 'full'

const Widths: Readonly<Record<ModalWidth, string>> = { sm: '320px', md: '480px', lg: '640px', xl: '800px', full: '90vw' }

export interface ModalProps {
  open: boolean
  onClose: () => void
  title?: ReactNode
  // Names the dialog when it shows no title.
  label?: string
  children?: ReactNode
  footer?: ReactNode
  headerActions?: ReactNode
  width?: string
  maxWidth?: string
  closable?: boolean
  closeOnBackdrop?: boolean
  closeOnEscape?: boolean
  closeLabel?: string
  className?: string
  padding?: string
  centered?: boolean
  // An alert dialog asks for a decision before anything else can be done.
  role?: 'dialog' | 'alertdialog'
  // A dialog that moves on to its next step in place names the step: focus
  // goes back to the dialog's top when it changes.
  step?: string
}

// The page's dialog: focus moves into it and stays there, the page behind it
// neither scrolls nor reacts, and closing hands focus back to where it was.
export function Modal({
  open,
  onClose,
  title,
  label,
  children,
  footer,
  headerActions,
  width = 'md',
  maxWidth,
  closable = true,
  closeOnBackdrop = true,
  closeOnEscape = true,
  closeLabel = 'Close modal',
  className = '',
  padding,
  centered = true,
  role = 'dialog',
  step,
}: ModalProps) {
  const content = useRef<HTMLDivElement>(null)
  const opener = useRef<HTMLElement | null>(null)
  // Read before the dialog takes focus: layout effects run ahead of the focus trap's.
  useLayoutEffect(() => {
    if (open) opener.current = focusBeforeOpening()
  }, [open])
  const shownStep = useRef(step)
  useEffect(() => {
    if (shownStep.current === step) return
    shownStep.current = step
    // The dialog is already in view: scrolling it there would lay the page out at once.
    content.current?.focus({ preventScroll: true })
  }, [step])
  const resolvedWidth = width in Widths ? Widths[width as ModalWidth] : width
  return (
    <Dialog.Root
      open={open}
      onOpenChange={(next) => {
        if (!next) onClose()
      }}
    >
      <Dialog.Portal>
        <Dialog.Overlay className={`kit-modal-backdrop ${centered ? '' : 'kit-modal-backdrop--top'}`}>
          <Dialog.Content
            ref={content}
            role={role}
            aria-describedby={undefined}
            aria-label={title === undefined ? label : undefined}
            className={`kit-modal ${className}`}
            style={{ width: resolvedWidth, maxWidth: maxWidth ?? 'calc(100vw - 2rem)' }}
            onOpenAutoFocus={(event) => {
              event.preventDefault()
              content.current?.focus()
            }}
            onCloseAutoFocus={(event) => {
              event.preventDefault()
              if (opener.current?.isConnected) opener.current.focus()
            }}
            onEscapeKeyDown={(event) => {
              if (!closeOnEscape || !closable) event.preventDefault()
            }}
            onPointerDownOutside={(event) => {
              const onBackdrop = event.target instanceof Element && event.target.classList.contains('kit-modal-backdrop')
              if (!onBackdrop || !closeOnBackdrop || !closable) event.preventDefault()
            }}
            onInteractOutside={(event) => {
              if (event.type !== 'dismissableLayer.pointerDownOutside') event.preventDefault()
            }}
          >
            {title === undefined ? (
              <Dialog.Title className="kit-visually-hidden">{label}</Dialog.Title>
            ) : null}
            {(title !== undefined || headerActions !== undefined || closable) && (
              <div className="kit-modal__header">
                {headerActions}
                {title !== undefined && <Dialog.Title className="kit-modal__title">{title}</Dialog.Title>}
                {closable && (
                  <Dialog.Close className="kit-button kit-button--ghost kit-button--md kit-button--icon kit-modal__close" aria-label={closeLabel} title={closeLabel}>
                    <X aria-hidden="true" size={18} />
                  </Dialog.Close>
                )}
              </div>
            )}
            <div className="kit-modal__body" style={padding === undefined ? undefined : { padding }}>
              {children}
            </div>
            {footer !== undefined && <div className="kit-modal__footer">{footer}</div>}
          </Dialog.Content>
        </Dialog.Overlay>
      </Dialog.Portal>
    </Dialog.Root>
  )
}
