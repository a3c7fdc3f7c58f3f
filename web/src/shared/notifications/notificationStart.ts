import { storedAccessToken } from '../../platform/api/requestIdentity.ts'
import type { NotificationService } from '../../platform/connection/notificationService.ts'

type Service = Pick<typeof NotificationService, 'initialize' | 'getConnectionState'>

export const RetryStartMs = 3_000
let started = false

// The first start once per page; a refused request ("400") is not tried again.
function startService(service: Service): void {
  if (!storedAccessToken()) {
    console.info('NotificationContext: No auth token, skipping SignalR initialization')
    return
  }
  service.initialize().catch((error: unknown) => {
    console.error('NotificationContext: Initial connection failed', error)
    const message = error instanceof Error ? error.message : String(error)
    if (message.includes('400')) return
    setTimeout(() => {
      if (service.getConnectionState() !== 'disconnected') return
      service.initialize().catch((retryError: unknown) => {
        console.error('NotificationContext: Retry initialization failed', retryError)
      })
    }, RetryStartMs)
  })
}

export function startOncePerPage(service: Service): void {
  if (started) return
  started = true
  startService(service)
}

// For tests: the next provider starts the service again.
export function resetNotificationStart(): void {
  started = false
}
