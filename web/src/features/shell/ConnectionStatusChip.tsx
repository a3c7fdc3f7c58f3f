import { useEffect, useState } from 'react'
import { RefreshCw } from 'lucide-react'
import { NotificationService } from '../../platform/connection/notificationService.ts'
import { useHubState } from './useHubState.ts'

const RetryOfferMs = 5_000
const RetryingHoldMs = 1_000

export function ConnectionStatusChip() {
  const state = useHubState()
  const [offerSince, setOfferSince] = useState<number | null>(null)
  const [retrying, setRetrying] = useState(false)
  useEffect(() => {
    if (state !== 'disconnected') return
    const timer = window.setTimeout(() => {
      setOfferSince(Date.now())
    }, RetryOfferMs)
    return () => {
      window.clearTimeout(timer)
      setOfferSince(null)
    }
  }, [state])
  if (state === 'connected') {
    return (
      <span className="connection-chip connected" role="status">
        <span className="status-dot" aria-hidden="true" />
        Connected
      </span>
    )
  }
  if (state === 'disconnected' && offerSince !== null) {
    const retry = (): void => {
      setRetrying(true)
      NotificationService.restart()
        .catch((error: unknown) => {
          console.error('ConnectionStatus: Manual reconnect failed', error)
        })
        .finally(() => {
          window.setTimeout(() => {
            setRetrying(false)
          }, RetryingHoldMs)
        })
    }
    return (
      <button type="button" className={`connection-chip ${retrying ? 'retrying' : 'disconnected'}`} aria-label="Retry connection" disabled={retrying} onClick={retry}>
        <span className="status-dot" aria-hidden="true" />
        <RefreshCw aria-hidden="true" size={14} className={retrying ? 'kit-spin' : undefined} /> Retry
      </button>
    )
  }
  return (
    <span className="connection-chip connecting" role="status">
      <span className="status-dot" aria-hidden="true" />
      Connecting
    </span>
  )
}
