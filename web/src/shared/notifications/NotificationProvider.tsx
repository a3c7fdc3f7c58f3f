import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react'
import { ToastContainer, type ToastType } from '../../kit/Toast.tsx'
import { storedAccessToken } from '../../platform/api/requestIdentity.ts'
import type { Notification } from '../../platform/connection/notification.ts'
import { NotificationService, type HubState } from '../../platform/connection/notificationService.ts'
import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'
import { historyEntry, loadHistory, saveHistory, withEntry, type HistoryEntry } from './notificationHistory.ts'
import { newToast, toastTypeOf, withToast, type NotificationToast } from './toastList.ts'
import { startOncePerPage } from './notificationStart.ts'
import { NotificationContext, type NotificationContextValue } from './useNotifications.ts'

export const TokenRefreshedEvent = 'auth:token-refreshed'
const SoundAsset = '/sounds/notification.mp3'

type Service = typeof NotificationService

function saving(action: () => void, failure: string): void {
  try {
    action()
  } catch (error) {
    console.error(failure, error)
  }
}

const soundOn = (): boolean => {
  try {
    return localStorage.getItem(LocalStorageKey.notificationSoundEnabled) !== 'false'
  } catch {
    return true
  }
}

export function NotificationProvider({ children, service = NotificationService }: { children: ReactNode; service?: Service }) {
  const [connectionState, setConnectionState] = useState<HubState>(() => service.getConnectionState())
  const [stored] = useState(() => loadHistory(localStorage, Date.now()))
  const [history, setHistory] = useState<HistoryEntry[]>(stored)
  const [toasts, setToasts] = useState<NotificationToast[]>([])
  const [unreadCount, setUnreadCount] = useState(() => stored.filter((entry) => !entry.read).length)
  const sound = useRef<HTMLAudioElement | null>(null)
  const toastCounter = useRef(0)

  useEffect(() => {
    const unfollow = service.onConnectionStateChange((state) => {
      setConnectionState(state)
    })
    startOncePerPage(service)
    const startIfDown = (): void => {
      if (service.getConnectionState() === 'disconnected') service.initialize().catch(() => undefined)
    }
    const onVisible = (): void => {
      if (document.visibilityState === 'visible') startIfDown()
    }
    const onTokenRefreshed = (): void => {
      if (storedAccessToken()) service.restart().catch(() => undefined)
    }
    document.addEventListener('visibilitychange', onVisible)
    window.addEventListener('online', startIfDown)
    window.addEventListener(TokenRefreshedEvent, onTokenRefreshed)
    return () => {
      unfollow()
      document.removeEventListener('visibilitychange', onVisible)
      window.removeEventListener('online', startIfDown)
      window.removeEventListener(TokenRefreshedEvent, onTokenRefreshed)
    }
  }, [service])

  const dismissToast = useCallback((id: string) => {
    setToasts((current) => current.filter((toast) => toast.id !== id))
  }, [])

  const showToast = useCallback(
    (message: string, type: ToastType = 'info', duration: number | null = null): string => {
      toastCounter.current += 1
      const toast = newToast(`toast-${String(Date.now())}-${String(toastCounter.current)}`, message, type, duration, Date.now())
      setToasts((current) => withToast(current, toast))
      if (toast.duration !== null) {
        setTimeout(() => {
          dismissToast(toast.id)
        }, toast.duration)
      }
      return toast.id
    },
    [dismissToast],
  )

  const changeHistory = useCallback((change: (entries: HistoryEntry[]) => HistoryEntry[], failure: string) => {
    setHistory((current) => {
      const next = change(current)
      saving(() => {
        saveHistory(localStorage, next)
      }, failure)
      return next
    })
  }, [])

  const handleGlobalNotification = useCallback(
    (notification: Notification) => {
      changeHistory((entries) => withEntry(entries, historyEntry(notification, Date.now())), 'NotificationContext: Error saving history')
      setUnreadCount((count) => count + 1)
      if (notification.displayNotification !== true) return
      showToast(typeof notification.message === 'string' ? notification.message : '', toastTypeOf(notification.priority))
      if (soundOn() && sound.current) {
        sound.current.currentTime = 0
        sound.current.play().catch((error: unknown) => {
          console.warn('NotificationContext: Notification sound could not play', error)
        })
      }
    },
    [changeHistory, showToast],
  )

  const markAsRead = useCallback(
    (id: string) => {
      if (!history.some((entry) => entry.id === id && !entry.read)) return
      changeHistory(
        (entries) => entries.map((entry) => (entry.id === id ? { ...entry, read: true } : entry)),
        'NotificationContext: Error updating history',
      )
      setUnreadCount((count) => Math.max(0, count - 1))
    },
    [history, changeHistory],
  )

  const markAllAsRead = useCallback(() => {
    changeHistory((entries) => entries.map((entry) => ({ ...entry, read: true })), 'NotificationContext: Error updating history')
    setUnreadCount(0)
  }, [changeHistory])

  const clearHistory = useCallback(() => {
    setHistory([])
    setUnreadCount(0)
    saving(() => {
      localStorage.removeItem(LocalStorageKey.notificationHistory)
    }, 'NotificationContext: Error clearing history')
  }, [])

  const value = useMemo<NotificationContextValue>(
    () => ({
      connectionState,
      isConnected: connectionState === 'connected',
      initializeConnection: () => service.initialize(),
      retryConnection: () => service.restart(),
      subscribe: (type, callback) => service.subscribe(type, callback),
      notificationHistory: history,
      unreadCount,
      markAsRead,
      markAllAsRead,
      clearHistory,
      toasts,
      showToast,
      dismissToast,
      handleGlobalNotification,
      service,
    }),
    [connectionState, history, unreadCount, markAsRead, markAllAsRead, clearHistory, toasts, showToast, dismissToast, handleGlobalNotification, service],
  )

  return (
    <NotificationContext.Provider value={value}>
      {children}
      <ToastContainer toasts={toasts} onDismiss={dismissToast} />
      <audio ref={sound} src={SoundAsset} preload="auto" hidden />
    </NotificationContext.Provider>
  )
}

