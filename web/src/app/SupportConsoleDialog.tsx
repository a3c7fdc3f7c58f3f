import { HostSupportDialog } from '../features/support/screens.tsx'

// The host support console in its dialog, as the gates' hidden gestures open it.
export function SupportConsoleDialog({ onClose }: { onClose: () => void }) {
  return <HostSupportDialog embedded={false} onClose={onClose} />
}
