import { VisibleToasts, type ToastType } from '../../kit/Toast.tsx'

export interface NotificationToast {
  id: string
  message: string
  type: ToastType
  timestamp: number
  autoDismiss: boolean
  duration: number | null
}

const DefaultDurationMs: Readonly<Record<ToastType, number | null>> = { info: 3_000, success: 5_000, warning: 5_000, error: null }

// An error stays until dismissed; the others go by themselves.
export function newToast(id: string, message: string, type: ToastType, duration: number | null, nowMs: number): NotificationToast {
  const shown = duration ?? DefaultDurationMs[type]
  return { id, message, type, timestamp: nowMs, autoDismiss: shown !== null, duration: shown }
}

export const withToast = (toasts: readonly NotificationToast[], toast: NotificationToast): NotificationToast[] => [...toasts, toast].slice(-VisibleToasts)

export function toastTypeOf(priority: unknown): ToastType {
  if (priority === 'critical') return 'error'
  if (priority === 'high') return 'warning'
  return 'info'
}
