import { useSyncExternalStore } from 'react'
import { NotificationService, type HubState } from '../../platform/connection/notificationService.ts'

const subscribe = (listener: () => void): (() => void) => NotificationService.onConnectionStateChange(listener)

export function useHubState(): HubState {
  return useSyncExternalStore(subscribe, () => NotificationService.getConnectionState())
}
