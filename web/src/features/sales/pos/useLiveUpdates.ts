import { useQueryClient } from '@tanstack/react-query'
import { useMemo } from 'react'
import { showToast } from '../../../kit/toastStore.ts'
import { useNotifications } from '../../../shared/notifications/useNotifications.ts'
import { catchUpInventory } from '../inventoryCatchUp.ts'
import type { LiveUpdates } from './postSale.ts'

// The notification connection and stock catch-up a completed sale may need.
export function useLiveUpdates(): LiveUpdates {
  const { service } = useNotifications()
  const client = useQueryClient()
  return useMemo(
    () => ({
      connected: () => service.getConnectionState() === 'connected',
      restart: () => service.restart(),
      catchUp: () => catchUpInventory(client),
      toast: (message: string, type: 'info' | 'error') => {
        showToast(message, type)
      },
    }),
    [service, client],
  )
}
