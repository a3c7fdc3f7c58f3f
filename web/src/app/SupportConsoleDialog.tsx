import { HostSupportPage } from '../features/support/HostSupportPage.tsx'

// The host support console in its dialog, as the gates' hidden gestures open it.
export function SupportConsoleDialog({ onClose }: { onClose: () => void }) {
  return <HostSupportPage embedded={false} onClose={onClose} />
}
