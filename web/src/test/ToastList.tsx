import { useToasts } from '../kit/toastStore.ts'

// The page's toasts as a plain list, for screen tests that read them.
export function ToastList() {
  return (
    <ul aria-label="toasts">
      {useToasts().map((toast) => (
        <li key={toast.id}>{toast.message}</li>
      ))}
    </ul>
  )
}
