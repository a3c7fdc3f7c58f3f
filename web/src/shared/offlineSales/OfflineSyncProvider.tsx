import { useContext, useEffect, type ReactNode } from 'react'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { SalesSyncFinished } from '../session/salesSyncFinished.ts'
import { toDeviceSummary } from './offlinePendingSales.ts'
import { OfflineQueueService } from './offlineQueueService.ts'
import { OfflineSalesQueue, type OfflineSalesQueueApi } from './offlineSalesQueue.ts'
import { PendingSalesSummary, type PendingSalesSnapshot, type PendingSalesSummaryApi } from './pendingSalesSummary.ts'

export const SyncIntervalMs = 30_000

const forgetRememberedServerList = (): void => {
  OfflineQueueService.invalidateQueue()
}

interface OfflineSyncProviderProps {
  children: ReactNode
  queue?: OfflineSalesQueueApi
  summary?: PendingSalesSummaryApi
  forgetServerList?: () => void
}

// Uploads the queue while a user is signed in: now, every 30 s, and whenever
// the connection or the window's focus comes back.
export function OfflineSyncProvider({
  children,
  queue = OfflineSalesQueue,
  summary = PendingSalesSummary,
  forgetServerList = forgetRememberedServerList,
}: OfflineSyncProviderProps) {
  const { user } = useAuth()
  const onSalesSyncFinished = useContext(SalesSyncFinished)
  const userKey = user === null ? null : JSON.stringify([user.id, user.username])

  useEffect(() => {
    queue.init().catch((error: unknown) => {
      console.error('Failed to initialize offline sales synchronization:', error)
    })
  }, [queue])

  useEffect(() => {
    const signedIn = userKey !== null
    let active = true
    const refresh = async (): Promise<PendingSalesSnapshot | null> => {
      try {
        return await summary.refresh()
      } catch (error) {
        console.error('OfflineSyncProvider: Pending sales summary failed', error)
        return null
      }
    }
    const tick = async (): Promise<void> => {
      if (signedIn) {
        await queue.syncAll().catch((error: unknown) => {
          console.error('Offline sale retry failed:', error)
        })
      }
      const snapshot = await refresh()
      if (active && signedIn && snapshot && !queue.isSyncing()) onSalesSyncFinished(toDeviceSummary(snapshot))
    }
    const onEvent = (): void => {
      void tick()
    }
    onEvent()
    const timer = window.setInterval(onEvent, SyncIntervalMs)
    window.addEventListener('online', onEvent)
    window.addEventListener('focus', onEvent)
    const unsubscribe = queue.subscribe((event) => {
      if (event === 'synced') forgetServerList()
      void refresh()
    })
    return () => {
      active = false
      window.clearInterval(timer)
      window.removeEventListener('online', onEvent)
      window.removeEventListener('focus', onEvent)
      unsubscribe()
    }
  }, [userKey, queue, summary, forgetServerList, onSalesSyncFinished])

  return children
}
