import { createContext, useContext } from 'react'
import type { ToastType } from '../../kit/Toast.tsx'
import type { Notification } from '../../platform/connection/notification.ts'
import type { HubState, NotificationService } from '../../platform/connection/notificationService.ts'
import type { HistoryEntry } from './notificationHistory.ts'
import type { NotificationToast } from './toastList.ts'

export interface NotificationContextValue {
  connectionState: HubState
  isConnected: boolean
  initializeConnection: () => Promise<void>
  retryConnection: () => Promise<void>
  subscribe: (type: string, callback: (notification: Notification) => void) => () => void
  notificationHistory: readonly HistoryEntry[]
  unreadCount: number
  markAsRead: (id: string) => void
  markAllAsRead: () => void
  clearHistory: () => void
  toasts: readonly NotificationToast[]
  showToast: (message: string, type?: ToastType, duration?: number | null) => string
  dismissToast: (id: string) => void
  handleGlobalNotification: (notification: Notification) => void
  service: typeof NotificationService
}

export const NotificationContext = createContext<NotificationContextValue | null>(null)

export function useNotifications(): NotificationContextValue {
  const value = useContext(NotificationContext)
  if (!value) throw new Error('useNotifications must be used within NotificationProvider')
  return value
}
