import { useEffect } from 'react'
import { showToast } from '../../kit/toastStore.ts'
import { ConnectionMonitor } from '../../platform/connection/connectionMonitor.ts'
import { NotificationService } from '../../platform/connection/notificationService.ts'

// The page's subscribed notification types; their screens act on them.
export const NotificationTypes = [
  'settings.changed',
  'inventory.changed',
  'inventory.stockLevelLow',
  'inventory.stockLevelCritical',
  'accounts.changed',
  'coupons.changed',
  'approval.request',
  'approval.response',
  'approval.resolved',
  'stockCount.counted',
]

type Hub = Pick<typeof NotificationService, 'initialize' | 'reconnectNow' | 'subscribe' | 'stop'>
type Monitor = Pick<typeof ConnectionMonitor, 'subscribe'>

// One hub connection while the shell is shown; a notification that carries
// words shows them as a toast. The desktop's web view keeps the browser's
// online flag through an outage of the service, so the hub also follows the
// connection monitor: when the service answers again, it reconnects.
export function useNotificationHub(hub: Hub = NotificationService, monitor: Monitor = ConnectionMonitor): void {
  useEffect(() => {
    const connect = (): void => {
      hub.initialize().catch(() => undefined)
    }
    connect()
    let unreachable = false
    const unfollow = monitor.subscribe((status) => {
      if (status === 'offline') unreachable = true
      else if (unreachable) {
        unreachable = false
        hub.reconnectNow().catch(() => undefined)
      }
    })
    const onVisible = (): void => {
      if (document.visibilityState === 'visible') connect()
    }
    const unsubscribers = NotificationTypes.map((type) =>
      hub.subscribe(type, (notification) => {
        if (typeof notification.message === 'string' && notification.message !== '') showToast(notification.message, 'info')
      }),
    )
    document.addEventListener('visibilitychange', onVisible)
    window.addEventListener('online', connect)
    return () => {
      unfollow()
      for (const unsubscribe of unsubscribers) unsubscribe()
      document.removeEventListener('visibilitychange', onVisible)
      window.removeEventListener('online', connect)
      void hub.stop()
    }
  }, [hub, monitor])
}
