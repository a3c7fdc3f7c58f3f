import { useSyncExternalStore } from 'react'
import { VisibleToasts, type ToastItem, type ToastType } from './Toast.tsx'

// The page's toasts until the notification provider takes them over; each
// toast closes itself after its time and is then dismissed here.
let toasts: readonly ToastItem[] = []
const listeners = new Set<() => void>()
let counter = 0

function publish(next: readonly ToastItem[]): void {
  toasts = next
  for (const listener of listeners) listener()
}

export function dismissToast(id: string): void {
  publish(toasts.filter((toast) => toast.id !== id))
}

export function showToast(message: string, type: ToastType = 'info', duration?: number): void {
  counter += 1
  const id = `toast-${String(counter)}`
  publish([...toasts, { id, message, type, ...(duration === undefined ? {} : { duration }) }].slice(-VisibleToasts))
}

export function useToasts(): readonly ToastItem[] {
  return useSyncExternalStore(
    (listener) => {
      listeners.add(listener)
      return () => listeners.delete(listener)
    },
    () => toasts,
  )
}
