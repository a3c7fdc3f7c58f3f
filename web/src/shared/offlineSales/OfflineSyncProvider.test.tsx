import { act, render } from '@testing-library/react'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import type { User } from '../../platform/auth/authService.ts'
import { AuthContext, type AuthContextValue } from '../../platform/auth/useAuth.ts'
import { SalesSyncFinished } from '../session/salesSyncFinished.ts'
import type { OfflineSalesQueueApi, QueueListener } from './offlineSalesQueue.ts'
import { OfflineSyncProvider } from './OfflineSyncProvider.tsx'
import { InitialSnapshot, type PendingSalesSummaryApi } from './pendingSalesSummary.ts'

let listener: QueueListener = () => undefined
const queue = {
  init: vi.fn(() => Promise.resolve()),
  syncAll: vi.fn(() => Promise.resolve(null)),
  isSyncing: () => false,
  subscribe: (next: QueueListener) => {
    listener = next
    return () => undefined
  },
}
const snapshot = { ...InitialSnapshot, loading: false, deviceCount: 2, recoveryWarning: null }
const summary = { refresh: vi.fn(() => Promise.resolve(snapshot)) }
const onSalesSyncFinished = vi.fn()
const forgetServerList = vi.fn()

function mount(user: User | null) {
  const auth = { user } as unknown as AuthContextValue
  return render(
    <AuthContext.Provider value={auth}>
      <SalesSyncFinished.Provider value={onSalesSyncFinished}>
      <OfflineSyncProvider queue={queue as unknown as OfflineSalesQueueApi} summary={summary as unknown as PendingSalesSummaryApi} forgetServerList={forgetServerList}>
        <p>shell</p>
      </OfflineSyncProvider>
      </SalesSyncFinished.Provider>
    </AuthContext.Provider>,
  )
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] })
  vi.clearAllMocks()
})
afterEach(() => {
  vi.useRealTimers()
})

describe('the offline sync provider', () => {
  it('uploads now, every 30 s and when the connection or focus returns', async () => {
    mount({ id: 7, username: 'ada' })
    await vi.waitFor(() => {
      expect(onSalesSyncFinished).toHaveBeenCalledWith({ deviceCount: 2, localUnavailable: false, recoveryWarning: false })
    })
    expect(queue.init).toHaveBeenCalled()
    expect(queue.syncAll).toHaveBeenCalledTimes(1)
    await act(() => vi.advanceTimersByTimeAsync(30_000))
    expect(queue.syncAll).toHaveBeenCalledTimes(2)
    window.dispatchEvent(new Event('online'))
    window.dispatchEvent(new Event('focus'))
    expect(queue.syncAll).toHaveBeenCalledTimes(4)
  })

  it('only refreshes the summary while nobody is signed in', async () => {
    mount(null)
    await vi.waitFor(() => {
      expect(summary.refresh).toHaveBeenCalled()
    })
    expect(queue.syncAll).not.toHaveBeenCalled()
    expect(onSalesSyncFinished).not.toHaveBeenCalled()
  })

  it('forgets the remembered server list when a sale is uploaded and refreshes on every queue event', () => {
    mount({ id: 7, username: 'ada' })
    summary.refresh.mockClear()
    listener('updated', {})
    expect(forgetServerList).not.toHaveBeenCalled()
    listener('synced', {})
    expect(forgetServerList).toHaveBeenCalledTimes(1)
    expect(summary.refresh).toHaveBeenCalledTimes(2)
  })

  it('stops with its user', async () => {
    const { unmount } = mount({ id: 7, username: 'ada' })
    unmount()
    await act(() => vi.advanceTimersByTimeAsync(60_000))
    window.dispatchEvent(new Event('online'))
    expect(queue.syncAll).toHaveBeenCalledTimes(1)
  })
})
