import { useEffect } from 'react'
import { showToast } from '../../kit/toastStore.ts'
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

// One hub connection while the shell is shown; a notification that carries
// words shows them as a toast.
export function useNotificationHub(): void {
  useEffect(() => {
    const connect = (): void => {
      NotificationService.initialize().catch(() => undefined)
    }
    connect()
    const onVisible = (): void => {
      if (document.visibilityState === 'visible') connect()
    }
    const unsubscribers = NotificationTypes.map((type) =>
      NotificationService.subscribe(type, (notification) => {
        if (typeof notification.message === 'string' && notification.message !== '') showToast(notification.message, 'info')
      }),
    )
    document.addEventListener('visibilitychange', onVisible)
    window.addEventListener('online', connect)
    return () => {
      for (const unsubscribe of unsubscribers) unsubscribe()
      document.removeEventListener('visibilitychange', onVisible)
      window.removeEventListener('online', connect)
      void NotificationService.stop()
    }
  }, [])
}
