import { useQueryClient, type QueryClient } from '@tanstack/react-query'
import { useEffect, type ReactNode } from 'react'
import { useNotifications } from '../../shared/notifications/useNotifications.ts'

const CheckEveryMs = 60_000

// The catch-up and the catalogue it merges into arrive once signed in, not
// with the page before sign-in. A fetch that fails is a failed catch-up, and
// the next one fetches anew.
let arriving: Promise<typeof import('./inventoryCatchUp.ts')> | null = null
const catchUp = () =>
  (arriving ??= import('./inventoryCatchUp.ts').catch((error: unknown) => {
    arriving = null
    throw error
  }))
const catchUpInventory = (client: QueryClient): Promise<unknown> => catchUp().then((module) => module.catchUpInventory(client))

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
      catchUp()
        .then(async (module) => module.eligibilityDue(await module.catalogueMetadata(), Date.now()))
        .then(
          (due) => {
            if (due) run()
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
