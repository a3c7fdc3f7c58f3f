import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { act, render } from '@testing-library/react'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import type { Notification } from '../../platform/connection/notification.ts'
import { NotificationContext, type NotificationContextValue } from '../../shared/notifications/useNotifications.ts'
import { InventoryCatchUpProvider } from './InventoryCatchUpProvider.tsx'
import { catalogueMetadata, catchUpInventory } from './inventoryCatchUp.ts'

vi.mock('./inventoryCatchUp.ts', async (original) => ({
  ...(await original<typeof import('./inventoryCatchUp.ts')>()),
  catchUpInventory: vi.fn(),
  catalogueMetadata: vi.fn(),
}))

const catchUp = vi.mocked(catchUpInventory)
const metadata = vi.mocked(catalogueMetadata)
const Start = Date.parse('2026-03-02T10:00:00Z')
let handlers: Record<string, (notification: Notification) => void> = {}
const showToast = vi.fn(() => 'toast')

function mount(connectionState: 'connected' | 'disconnected' = 'disconnected') {
  const service = {
    subscribe: (type: string, callback: (notification: Notification) => void) => {
      handlers[type] = callback
      return () => undefined
    },
  }
  const value = { connectionState, service, showToast } as unknown as NotificationContextValue
  return render(
    <QueryClientProvider client={new QueryClient()}>
      <NotificationContext.Provider value={value}>
        <InventoryCatchUpProvider>shell</InventoryCatchUpProvider>
      </NotificationContext.Provider>
    </QueryClientProvider>,
  )
}

beforeEach(() => {
  vi.useFakeTimers()
  vi.setSystemTime(Start)
  handlers = {}
  catchUp.mockReset().mockResolvedValue(3)
  metadata.mockReset()
  showToast.mockClear()
})

afterEach(() => {
  vi.useRealTimers()
  vi.restoreAllMocks()
})

const secondsBeforeTick = (seconds: number) => new Date(Start + 60_000 - seconds * 1000).toISOString()

describe('inventory catch-up provider', () => {
  it.each([
    ['checked 299 s ago', { eligibilityCheckedAt: secondsBeforeTick(299) }, true, 0],
    ['checked 300 s ago', { eligibilityCheckedAt: secondsBeforeTick(300) }, true, 1],
    ['never checked', { contextKey: 'k' }, true, 1],
    ['no catalogue stored', null, true, 0],
    ['offline', { contextKey: 'k' }, false, 0],
  ])('every minute: %s', async (_, stored, online, runs) => {
    metadata.mockResolvedValue(stored)
    vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(online)
    mount()
    await act(() => vi.advanceTimersByTimeAsync(60_000))
    expect(catchUp).toHaveBeenCalledTimes(runs)
  })

  it('writes a failed metadata read', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    metadata.mockRejectedValue(new Error('blocked'))
    mount()
    await act(() => vi.advanceTimersByTimeAsync(60_000))
    expect(error).toHaveBeenCalledWith('Catalogue eligibility check failed:', expect.any(Error))
    expect(catchUp).not.toHaveBeenCalled()
  })

  it('runs when connected and at each return online, writing failures', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    catchUp.mockRejectedValue(new Error('offline'))
    mount('connected')
    act(() => {
      window.dispatchEvent(new Event('online'))
    })
    await vi.waitFor(() => {
      expect(catchUp).toHaveBeenCalledTimes(2)
      expect(error).toHaveBeenCalledWith('Inventory catch-up failed:', expect.any(Error))
    })
  })

  it.each([
    ['succeeds', () => catchUp.mockResolvedValue(2), ['Inventory updated', 'info']],
    ['fails', () => catchUp.mockRejectedValue(new Error('down')), ['Failed to update inventory', 'error']],
  ])('on "inventory.changed" when the catch-up %s', async (outcome, arrange, toast) => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    arrange()
    mount()
    await act(async () => {
      handlers['inventory.changed']({ type: 'inventory.changed', message: '', data: null, timestamp: null })
      await Promise.resolve()
    })
    expect(showToast).toHaveBeenCalledWith(...toast)
    if (outcome === 'fails') expect(error).toHaveBeenCalledWith('Global inventory refresh failed:', expect.any(Error))
    expect(Object.keys(handlers).sort()).toEqual(['inventory.changed', 'inventory.stockLevelCritical', 'inventory.stockLevelLow'])
  })
})
