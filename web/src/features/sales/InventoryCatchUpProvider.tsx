import { useQueryClient } from '@tanstack/react-query'
import { useEffect, type ReactNode } from 'react'
import { useNotifications } from '../../shared/notifications/useNotifications.ts'
import { catalogueMetadata, catchUpInventory, eligibilityDue } from './inventoryCatchUp.ts'

const CheckEveryMs = 60_000

// Keeps the cached catalogue current after reconnection, periodically and when
// the service announces a stock change.
export function InventoryCatchUpProvider({ children }: { children: ReactNode }) {
  const client = useQueryClient()
  const { connectionState, service, showToast } = useNotifications()

  useEffect(() => {
    if (connectionState !== 'connected') return
    catchUpInventory(client).catch((error: unknown) => {
      console.error('Inventory catch-up failed:', error)
    })
  }, [connectionState, client])

  useEffect(() => {
    const run = (): void => {
      catchUpInventory(client).catch((error: unknown) => {
        console.error('Inventory catch-up failed:', error)
      })
    }
    const check = (): void => {
      if (!navigator.onLine) return
      catalogueMetadata().then(
        (metadata) => {
          if (eligibilityDue(metadata, Date.now())) run()
        },
        (error: unknown) => {
          console.error('Catalogue eligibility check failed:', error)
        },
      )
    }
    window.addEventListener('online', run)
    const timer = setInterval(check, CheckEveryMs)
    return () => {
      window.removeEventListener('online', run)
      clearInterval(timer)
    }
  }, [client])

  useEffect(() => {
    const stops = [
      service.subscribe('inventory.changed', () => {
        catchUpInventory(client).then(
          () => showToast('Inventory updated', 'info'),
          (error: unknown) => {
            console.error('Global inventory refresh failed:', error)
            showToast('Failed to update inventory', 'error')
          },
        )
      }),
      service.subscribe('inventory.stockLevelLow', () => undefined),
      service.subscribe('inventory.stockLevelCritical', () => undefined),
    ]
    return () => {
      for (const stop of stops) stop()
    }
  }, [service, showToast, client])

  return <>{children}</>
}
