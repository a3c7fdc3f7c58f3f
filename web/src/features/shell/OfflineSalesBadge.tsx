import { useEffect, useState, useSyncExternalStore } from 'react'
import { useNavigate } from 'react-router-dom'
import { Clock, RefreshCw, TriangleAlert } from 'lucide-react'
import { OfflineSalesQueue } from '../../shared/offlineSales/offlineSalesQueue.ts'
import { PendingSalesSummary } from '../../shared/offlineSales/pendingSalesSummary.ts'
import { badgeLook, badgeTooltip, type BadgeCounts } from './offlineSalesBadgeText.ts'
import './offlineSalesBadge.css'

const CountsEveryMs = 30_000
const PendingSalesPath = '/sales/sales/pending'

export interface OfflineBadgePorts {
  subscribeSummary: (listener: () => void) => () => void
  deviceCount: () => number
  subscribeQueue: (listener: () => void) => () => void
  counts: () => Promise<BadgeCounts>
}

const DefaultPorts: OfflineBadgePorts = {
  subscribeSummary: (listener) => PendingSalesSummary.subscribe(listener),
  deviceCount: () => PendingSalesSummary.getSnapshot().deviceCount,
  subscribeQueue: (listener) =>
    OfflineSalesQueue.subscribe(() => {
      listener()
    }),
  counts: () => OfflineSalesQueue.getQueueCounts(),
}

// The queue's counts while there is something to count: at once, at every
// change of the queue, every 30 s and when the window or the connection comes back.
function useQueueCounts(ports: OfflineBadgePorts, wanted: boolean): BadgeCounts | null {
  const [counts, setCounts] = useState<BadgeCounts | null>(null)
  useEffect(() => {
    if (!wanted) return
    let live = true
    const read = (): void => {
      ports.counts().then(
        (next) => {
          if (live) setCounts(next)
        },
        (error: unknown) => {
          console.error('Failed to read offline sales count:', error)
          if (live) setCounts(null)
        },
      )
    }
    read()
    const unsubscribe = ports.subscribeQueue(read)
    const timer = window.setInterval(read, CountsEveryMs)
    const events = ['focus', 'online', 'offline'] as const
    for (const event of events) window.addEventListener(event, read)
    return () => {
      live = false
      unsubscribe()
      window.clearInterval(timer)
      for (const event of events) window.removeEventListener(event, read)
    }
  }, [ports, wanted])
  return counts
}

const Icons = { danger: TriangleAlert, syncing: RefreshCw, waiting: Clock } as const

// Sales held only on this device, in the header; it opens the pending sales.
// A queue that cannot be counted still shows how many sales are held.
export function OfflineSalesBadge({ ports = DefaultPorts }: { ports?: OfflineBadgePorts }) {
  const deviceCount = useSyncExternalStore(ports.subscribeSummary, ports.deviceCount)
  const counts = useQueueCounts(ports, deviceCount > 0)
  const navigate = useNavigate()
  if (deviceCount <= 0) return null
  const look = badgeLook(counts ?? { queued: 0, syncing: 0, failed: 0, conflict: 0 })
  const Icon = Icons[look.tone]
  const tooltip = badgeTooltip(deviceCount, counts)
  return (
    <button
      type="button"
      className={`offline-sales-badge ${look.tone}`}
      title={tooltip}
      aria-label={tooltip}
      onClick={() => {
        navigate(PendingSalesPath)
      }}
    >
      <Icon aria-hidden="true" size={14} />
      {look.label}
      <span className="offline-sales-badge__count">{deviceCount}</span>
    </button>
  )
}
