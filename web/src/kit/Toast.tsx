import * as RadixToast from '@radix-ui/react-toast'
import { CircleAlert, CircleCheck, Info, TriangleAlert, X } from 'lucide-react'

export type ToastType = 'info' | 'success' | 'warning' | 'error'

export interface ToastItem {
  id: string
  message: string
  type: ToastType
  // How long it stays; null keeps it until it is dismissed.
  duration?: number | null
}

export const ToastShownMs = 5_000
// The newest few: a run of notices (a scanner adding line after line) never
// stacks over the screen.
export const VisibleToasts = 5

const Icons = { info: Info, success: CircleCheck, warning: TriangleAlert, error: CircleAlert } as const

// Messages are shown as text: a notification's words never become markup, and
// they are isolated, so a direction override in them stops at their end.
export function Toast({ toast, onDismiss }: { toast: ToastItem; onDismiss: (id: string) => void }) {
  const Icon = Icons[toast.type]
  return (
    <RadixToast.Root
      className={`kit-toast kit-toast--${toast.type}`}
      duration={toast.duration === null ? Infinity : (toast.duration ?? ToastShownMs)}
      type={toast.type === 'error' ? 'foreground' : 'background'}
      onOpenChange={(open) => {
        if (!open) onDismiss(toast.id)
      }}
    >
      <Icon aria-hidden="true" size={18} />
      <RadixToast.Description className="kit-toast__message">
        <bdi>{toast.message}</bdi>
      </RadixToast.Description>
      <RadixToast.Close className="kit-button kit-button--ghost kit-button--sm kit-button--icon" aria-label="Dismiss notification">
        <X aria-hidden="true" size={16} />
      </RadixToast.Close>
    </RadixToast.Root>
  )
}

export function ToastContainer({ toasts, onDismiss }: { toasts: readonly ToastItem[]; onDismiss: (id: string) => void }) {
  return (
    <RadixToast.Provider swipeDirection="right" label="Notifications">
      {toasts.map((toast) => (
        <Toast key={toast.id} toast={toast} onDismiss={onDismiss} />
      ))}
      <RadixToast.Viewport className="kit-toast-viewport" />
    </RadixToast.Provider>
  )
}
