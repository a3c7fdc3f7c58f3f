import { Alert } from '../../../kit/Alert.tsx'
import type { OfflineStatus } from './tillConnection.ts'

export function OfflineBanner({ status }: { status: OfflineStatus }) {
  return (
    <div className="terminal__offline">
      <Alert tone={status.tone} title={status.title}>
        <span>{status.detail}</span>
        {status.clockLine !== null && <span className="terminal__offline-clock">{status.clockLine}</span>}
      </Alert>
    </div>
  )
}
